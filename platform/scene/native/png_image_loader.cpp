/*
 * Loads PNG pictures natively: fetch_ supplies the bytes, decodePng turns them into a
 * premultiplied RGBA Pixmap through cairo, and load joins the two, reporting fetch and decode
 * failures through the same failed callback. Reader feeds cairo's stream interface from a byte
 * vector.
 */
#include "platform/scene/native/png_image_loader.hpp"

#include <cairo.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/scene/base_texture.hpp"
#include "platform/system/http.hpp"

namespace lks::scene {
namespace {

// Read cursor over borrowed bytes for cairo's stream callback; the vector must outlive the decode.
struct Reader {
  const std::vector<std::uint8_t>& bytes;
  std::size_t offset = 0;
};

cairo_status_t readChunk(void* closure, unsigned char* data, unsigned int length) {
  auto* reader = static_cast<Reader*>(closure);
  // A read past the end fails the whole decode instead of returning a short chunk, so truncated
  // data is rejected.
  if (reader->offset + length > reader->bytes.size()) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, reader->bytes.data() + reader->offset, length);
  reader->offset += length;
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

bool decodePng(const std::vector<std::uint8_t>& bytes, Pixmap& out, const std::string& origin) {
  Reader reader{bytes};
  cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(readChunk, &reader);
  // Cairo reports failure through an error surface rather than null, and that surface must still
  // be destroyed.
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return false;
  }
  const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
  // The size is checked, with the URL as origin, before any pixel is copied.
  if (!BaseTexture::acceptsSize(width, height, origin)) {
    cairo_surface_destroy(surface);
    return false;
  }
  // Flushing completes pending drawing on the surface before its memory is read directly.
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  out = Pixmap(width, height);
  // Cairo's pixels are premultiplied 32-bit words 0xAARRGGBB.
  for (int y = 0; y < height; ++y) {
    // Rows are addressed by stride, which can exceed width * 4.
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < width; ++x) {
      const std::uint32_t argb = row[x];
      std::uint8_t* p = out.at(x, y);
      // Cairo's words are already premultiplied, so channels are only reordered to R, G, B, A with
      // no alpha conversion.
      p[0] = static_cast<std::uint8_t>(argb >> 16);
      p[1] = static_cast<std::uint8_t>(argb >> 8);
      p[2] = static_cast<std::uint8_t>(argb);
      p[3] = static_cast<std::uint8_t>(argb >> 24);
    }
  }
  cairo_surface_destroy(surface);
  return true;
}

PngImageLoader::PngImageLoader() : fetch_(&PngImageLoader::fetchBytes) {}
PngImageLoader::PngImageLoader(Fetch fetch) : fetch_(std::move(fetch)) {}

void PngImageLoader::fetchBytes(const std::string& url, std::function<void(Bytes)> got, Failed failed) {
  // rfind at position 0 is a prefix test.
  if (url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0) {
    platform::httpGet(url, [got, failed](const platform::HttpResponse& response) {
      if (response.ok()) {
        got(Bytes(response.body.begin(), response.body.end()));
      } else {
        failed("HTTP " + std::to_string(response.status) + (response.error.empty() ? "" : ": " + response.error));
      }
    });
    return;
  }
  const std::string scheme = "file://";
  const std::string path = url.rfind(scheme, 0) == 0 ? url.substr(scheme.size()) : url;
  if (path.find("://") != std::string::npos) {
    failed("only files can be read here");
    return;
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    failed("no such file");
    return;
  }
  // The whole file is read at once; got runs synchronously here, while the HTTP path calls it
  // later.
  got(Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
}

void PngImageLoader::load(const std::string& url, Loaded loaded, Failed failed) {
  fetch_(
      url,
      [url, loaded, failed](Bytes bytes) {
        Pixmap pixmap;
        if (decodePng(bytes, pixmap, url)) {
          loaded(std::move(pixmap));
        } else {
          failed("not a PNG picture of an accepted size");
        }
      },
      failed);
}

// One loader shared by the whole process, created on first use.
ImageLoader& ImageLoader::platform() {
  static PngImageLoader loader;
  return loader;
}

}  // namespace lks::scene
