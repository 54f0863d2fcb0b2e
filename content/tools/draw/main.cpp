// lks-draw-content OUT: draws the demo content's pictures into OUT.
#include <cstdio>
#include <exception>

#include "content/tools/draw/pictures.hpp"

// Takes exactly one argument, the output folder. Any other count prints the usage and returns 2.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: lks-draw-content OUTPUT_FOLDER\n", stderr);
    return 2;
  }
  // The steps run in this order. The first std::exception stops the steps after it, prints its
  // message and makes the exit code 1.
  try {
    lks::content::drawEffects(argv[1]);
    lks::content::drawLogos(argv[1]);
    lks::content::drawIntro(argv[1]);
    lks::content::drawWindowPictures(argv[1]);
    lks::content::drawLoginPictures(argv[1]);
    lks::content::drawClipPictures(argv[1]);
    lks::content::drawWorldPictures(argv[1]);
    lks::content::drawItemPictures(argv[1]);
    lks::content::drawLookPictures(argv[1]);
    lks::content::drawEmotePictures(argv[1]);
    lks::content::drawWorldMap(argv[1]);
    lks::content::drawWorldEffectPictures(argv[1]);
    lks::content::drawPanelPictures(argv[1]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "lks-draw-content: %s\n", error.what());
    return 1;
  }
  // Reached only when every step finished without throwing.
  return 0;
}
