#include "play/ChooserReturn.h"

#include <memory>

#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "select/MelodySelectScene.h"

namespace {

// The last switch asked for: the selection scene and the scene it is to replace. It is
// pending while the director still runs the scene it replaces and still holds the new one.
struct Request {
    std::weak_ptr<engine::Scene> chooser;
    std::weak_ptr<engine::Scene> from;
};

Request& lastRequest() {
    static Request request;
    return request;
}

bool switchPending(const engine::Director& director) {
    const Request& r = lastRequest();
    return !r.chooser.expired() && r.from.lock() == director.runningScene();
}

}  // namespace

void ReturnToChooser() {
    engine::Director* director = engine::Director::sharedDirector();
    director->pause();
    if (switchPending(*director)) return;
    std::shared_ptr<engine::Scene> chooser = MelodySelectScene::melodySelectScene();
    lastRequest() = Request{chooser, director->runningScene()};
    director->replaceScene(std::move(chooser));
}
