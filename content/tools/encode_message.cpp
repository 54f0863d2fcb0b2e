// lks-encode-message IN OUT [CLIPS]: writes the message described in IN (its readable form, as the
// devserver's scripts and log write it) as bytes: the code, then the fields, with no frame around them.
// With CLIPS, a field `clip "name"` is the record of the clip description CLIPS/name.clip.
#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>

#include "content/tools/clips/clip_fields.hpp"
#include "devserver/protocol/message_codec.hpp"

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fputs("usage: lks-encode-message DESCRIPTION OUTPUT [CLIP_FOLDER]\n", stderr);
    return 2;
  }
  try {
    std::ifstream in(argv[1]);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) throw std::runtime_error(std::string("cannot read ") + argv[1]);
    const std::string description = argc == 4 ? lks::content::expandClipFields(text.str(), argv[3]) : text.str();
    const auto bytes = lks::devserver::encodeMessage(lks::devserver::parseMessage(description));
    std::ofstream out(argv[2], std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error(std::string("cannot write ") + argv[2]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "lks-encode-message: %s\n", error.what());
    return 1;
  }
  return 0;
}
