#pragma once
// Timed actions: an action changes its target node a little at every frame until done.

namespace engine {

class Node;

class Action {
public:
    virtual ~Action() = default;

    // Takes the target's start values.
    virtual void startWithTarget(Node* target) { target_ = target; }
    // One frame's time.
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    virtual void stop() { target_ = nullptr; }

    Node* target() const { return target_; }

private:
    Node* target_ = nullptr;
};

// An action that lasts a duration and applies itself at the elapsed fraction t, 0 to 1,
// linear in time. Its first step only starts its clock, at t = 0.
class IntervalAction : public Action {
public:
    explicit IntervalAction(float duration) : duration_(duration) {}

    float duration() const { return duration_; }
    float elapsed() const { return elapsed_; }

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return started_ && elapsed_ >= duration_; }

protected:
    virtual void update(float t) = 0;

private:
    float duration_;
    float elapsed_ = 0.0f;
    bool started_ = false;
};

}  // namespace engine
