// piano_images OUT_DIR: draws the game's images into OUT_DIR.
#include <SDL.h>

#include <cstdio>
#include <string>

#include "GameImages.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT_DIR\n", argv[0]);
    return 2;
  }
  const std::string out = argv[1];
  int failures = 0;
  for (const auto& image : images::kGameImages) {
    // A failed image is counted and the rest are still drawn; one failure is enough for exit
    // status 1, while wrong arguments give 2.
    if (!image.draw().savePng(out + "/" + image.fileName)) ++failures;
  }
  SDL_Quit();
  return failures == 0 ? 0 : 1;
}
