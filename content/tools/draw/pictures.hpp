/*
 * Declares the picture generator's entry points, one per family of pictures, all taking the output
 * root. The shown definitions build Picture objects and save them below that root, creating any
 * folders as they go.
 */
#pragma once

#include <filesystem>

#include "content/tools/draw/picture.hpp"

namespace lks::content {

// Each writes its pictures under `out`, in the web host's folders ("ressources/", "lkstrk/").
void drawEffects(const std::filesystem::path& out);
void drawLogos(const std::filesystem::path& out);
void drawIntro(const std::filesystem::path& out);
void drawWindowPictures(const std::filesystem::path& out);
void drawLoginPictures(const std::filesystem::path& out);
void drawClipPictures(const std::filesystem::path& out);
void drawWorldPictures(const std::filesystem::path& out);
void drawItemPictures(const std::filesystem::path& out);
void drawLookPictures(const std::filesystem::path& out);
void drawEmotePictures(const std::filesystem::path& out);
void drawWorldMap(const std::filesystem::path& out);
void drawWorldEffectPictures(const std::filesystem::path& out);
void drawPanelPictures(const std::filesystem::path& out);

}  // namespace lks::content
