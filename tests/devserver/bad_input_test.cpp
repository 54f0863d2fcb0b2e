// Malformed input from one client is logged and costs that client its message or its connection;
// the server goes on serving the others.
#include <gtest/gtest.h>

#include "tests/devserver/loopback_clients.hpp"
#include "tests/devserver/wire_bytes.hpp"
#include "tests/support/devserver_process.hpp"

namespace lks::test {
namespace {

using namespace wire;

// Three frames the server cannot use, then a valid request with a wrong sequence byte; the reply
// to that last one proves the connection outlived the others and that a sequence mismatch is
// logged but still handled.
TEST(DevserverBadInput, BadMessagesAreDroppedAndTheConnectionStays) {
  DevserverProcess server;
  WsClient client(server.gamePort());
  client.send(clientFrame(0, code(99, 99) + u8(1)));           // no such code
  client.send(clientFrame(1, code(28, 1) + u16(4)));           // the handshake cut short
  client.send(clientFrame(2, u8(28)));                         // shorter than a code
  client.send(clientFrame(7, code(176, 1) + str("en")));       // out of sequence, otherwise fine
  EXPECT_EQ(client.receive(), serverFrame(code(176, 5) + str("en") + str("GB") + u8(0) + u8(0) + str("Verdana")));

  // Waiting for the last request's log line means the lines of the earlier frames are already
  // written when the log is read once below.
  EXPECT_TRUE(server.waitForLog("client 1 recv (176, 1) str \"en\""));
  const std::string log = server.log();
  for (const char* line : {
           "client 1 recv (99, 99) hex \"01\"\n",
           "client 1 Reception message inconnu : 0x6363 (99, 99)\n",
           "client 1 dropped (28, 1): Dépassement du tampon\n",
           "client 1 dropped a frame of 1 byte(s), shorter than a code\n",
           "client 1 sequence byte 7, expected 3\n",
       }) {
    EXPECT_NE(log.find(line), std::string::npos) << line << "\nin the log:\n" << log;
  }
}

// Five clients each break the framing in another way; their ids 1 to 5 follow the order they
// connect, which the disconnect loop and the log checks rely on.
TEST(DevserverBadInput, ClientsThatCannotBeReadAreDroppedAndOthersAreStillServed) {
  DevserverProcess server;
  {
    WsClient truncated(server.gamePort());
    const Bytes frame = clientFrame(0, handshake());
    // Only the first 10 bytes of a full frame go out, and the socket closes at the end of the
    // block, so the server sees the connection end mid-frame.
    truncated.send(Bytes(frame.begin(), frame.begin() + 10));
  }
  EXPECT_TRUE(server.waitForLog("client 1 left inside a frame: 10 byte(s)"));

  WsClient oversized(server.gamePort());
  oversized.send({0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0x00});
  EXPECT_TRUE(oversized.closedByServer());
  EXPECT_TRUE(server.waitForLog("client 2 dropped: length prefix over"));

  WsClient endlessPrefix(server.gamePort());
  // Every byte has its top bit set, so the length prefix never ends within what arrives.
  endlessPrefix.send({0x80, 0x80, 0x80, 0x80, 0x80, 0x80});
  EXPECT_TRUE(endlessPrefix.closedByServer());

  WsClient flood(server.gamePort());
  Bytes keepAlives;
  // 2000 keep-alives sent at once, their sequence bytes cycling 0 to 99, are more than the server
  // accepts before dropping the client as a flood.
  for (int i = 0; i < 2000; ++i) keepAlives = keepAlives + clientFrame(static_cast<std::uint8_t>(i % 100), code(26, 26));
  flood.sendUntilDropped(keepAlives);
  EXPECT_TRUE(flood.closedByServer());
  EXPECT_TRUE(server.waitForLog("dropped: flood"));

  WsClient huge(server.gamePort());
  // 100 KiB of zeros, sent until the server closes the socket.
  huge.sendUntilDropped(Bytes(100 * 1024, 0));
  EXPECT_TRUE(huge.closedByServer());

  // Every dropped client has left, so the next one is alone online.
  for (int id = 1; id <= 5; ++id) {
    EXPECT_TRUE(server.waitForLog("client " + std::to_string(id) + " disconnected")) << id;
  }
  WsClient wellBehaved(server.gamePort());
  wellBehaved.send(clientFrame(0, handshake()));
  EXPECT_EQ(wellBehaved.receive(), serverFrame(code(26, 3) + i32(1) + str("en") + str("GB")));
  // The server process must still be running after every dropped client.
  EXPECT_TRUE(server.running());
}

}  // namespace
}  // namespace lks::test
