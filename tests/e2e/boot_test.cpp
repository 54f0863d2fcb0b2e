// The client booting in the real host window.
#include <cairo.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "host_process.hpp"

namespace fs = std::filesystem;

namespace lks::test {
namespace {

// A loopback port that nothing listens on: taken from the system, then released.
int portLibre() {
  const int prise = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in adresse{};
  adresse.sin_family = AF_INET;
  adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(prise, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse);
  socklen_t taille = sizeof adresse;
  ::getsockname(prise, reinterpret_cast<sockaddr*>(&adresse), &taille);
  ::close(prise);
  return ntohs(adresse.sin_port);
}

struct Pixels {
  int fondPage = 0;        // the page's own background, #222222
  int fondChargement = 0;  // the loading screen, #111111
  int clairs = 0;          // light text
  int total = 0;
};

Pixels compter(const fs::path& image) {
  Pixels pixels;
  cairo_surface_t* surface = cairo_image_surface_create_from_png(image.c_str());
  EXPECT_EQ(cairo_surface_status(surface), CAIRO_STATUS_SUCCESS);
  const auto* donnees = cairo_image_surface_get_data(surface);
  const int pas = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < cairo_image_surface_get_height(surface); ++y) {
    const auto* ligne = reinterpret_cast<const std::uint32_t*>(donnees + y * pas);
    for (int x = 0; x < cairo_image_surface_get_width(surface); ++x) {
      const std::uint32_t rgb = ligne[x] & 0xFFFFFF;
      pixels.fondPage += rgb == 0x222222;
      pixels.fondChargement += rgb == 0x111111;
      pixels.clairs += ((rgb >> 16) & 0xFF) > 0xC0 && ((rgb >> 8) & 0xFF) > 0xC0;
      ++pixels.total;
    }
  }
  cairo_surface_destroy(surface);
  return pixels;
}

using BootTest = HostRunTest;

// With no game server and no web host, the start-up resources fail, the connection is never made and
// the page is left with the notice alone: no loading screen, no drawing surface.
TEST_F(BootTest, WithoutServerThePageEndsOnTheNeverConnectedNotice) {
  fs::create_directories(LKS_ARTIFACTS);
  const auto capture = fs::path(LKS_ARTIFACTS) / "boot-never-connected.png";
  fs::remove(capture);
  auto env = env_;
  env["LKS_WEB_HOST"] = "http://127.0.0.1:" + std::to_string(portLibre()) + "/";
  env["LKS_IMAGE_HOST"] = env["LKS_WEB_HOST"];
  env["LKS_SERVER"] = "127.0.0.1:" + std::to_string(portLibre());
  const auto run = runProcess({LKS_HOST, "--screenshot", capture.string(), "--quit-after", "6000"}, env,
                              kHostRunTimeoutMs);
  ASSERT_EQ(run.exitStatus, 0) << run.err;

  const Pixels pixels = compter(capture);
  EXPECT_EQ(pixels.fondChargement, 0) << "the loading screen is still up";
  EXPECT_GT(pixels.fondPage, pixels.total * 9 / 10) << "the page is not emptied";
  EXPECT_GT(pixels.clairs, 200) << "no notice text";
}

}  // namespace
}  // namespace lks::test
