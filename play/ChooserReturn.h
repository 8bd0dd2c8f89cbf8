#pragma once
// The way back from a melody to the chooser, shared by the pause icon and the end of play.

// Pauses the director and has it replace the running scene with a new selection scene at
// its next frame. While a switch asked for here is still pending, it makes no second scene.
void ReturnToChooser();
