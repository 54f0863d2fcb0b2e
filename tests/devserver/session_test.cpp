// The base session over a real loopback WebSocket, with hand-built frames checked byte for byte.
#include <gtest/gtest.h>

#include "tests/devserver/loopback_clients.hpp"
#include "tests/devserver/wire_bytes.hpp"
#include "tests/support/devserver_process.hpp"

namespace lks::test {
namespace {

using namespace wire;

// The server's welcome to the first client, id 1, with English.
const Bytes kWelcome = serverFrame(code(26, 3) + i32(1) + str("en") + str("GB"));
// The language answer without its frame; both tests wrap it in serverFrame before comparing.
const Bytes kEnglish = code(176, 5) + str("en") + str("GB") + u8(0) + u8(0) + str("Verdana");

TEST(DevserverSession, HandshakeLanguagesPingAndServerMoveFollowTheScript) {
  // Selecting a language (176, 1) draws a ping i8 7, the client must answer it as u8 7, and the
  // keep-alive (26, 26) makes the server send (28, 98) with an address.
  DevserverProcess server(
      "# answer the language selection with a ping, check the pong, move the client on its keep-alive\n"
      "after (176, 1) send (28, 6) i8 7\n"
      "expect (28, 6) u8 7\n"
      "after (26, 26) send (28, 98) str \"127.0.0.1:4001\"\n");
  {
    // The client numbers its frames from 0 upward, one per frame, and the final check finds no
    // complaint about sequence bytes in the log.
    WsClient client(server.gamePort());
    client.send(clientFrame(0, handshake()));
    EXPECT_EQ(client.receive(), kWelcome);

    client.send(clientFrame(1, code(176, 1) + str("en")));
    EXPECT_EQ(client.receive(), serverFrame(kEnglish));
    EXPECT_EQ(client.receive(), serverFrame(code(28, 6) + u8(7)));
    client.send(clientFrame(2, code(28, 6) + u8(7)));

    client.send(clientFrame(3, code(176, 2)));
    EXPECT_EQ(client.receive(), serverFrame(code(176, 2) + str("en") + str("GB") + u16(2) + str("$langue.en") + str("en") +
                                            str("GB") + str("$langue.fr") + str("fr") + str("FR")));

    client.send(clientFrame(4, code(176, 3) + str("fr")));
    EXPECT_EQ(client.receive(), serverFrame(code(176, 3) + str("fr") + str("FR") + u8(0) + u8(0) + str("Verdana")));

    client.send(clientFrame(5, code(26, 26)));
    EXPECT_EQ(client.receive(), serverFrame(code(28, 98) + str("127.0.0.1:4001")));
  }
  // Leaving the block closes the client, which ends the script; waiting for its done line makes
  // sure every line checked below has been logged.
  ASSERT_TRUE(server.waitForLog("client 1 script: done"));
  const std::string log = server.log();
  for (const char* line : {
           "client 1 recv (28, 1) u16 4, str \"en\", str \"-\", str \"js\", str \"lks-test\", i32 0, str \"-\", str \"-\", "
           "str \"-\", i32 0, i32 0, str \"lks-trek\", str \"1.2.1\", str \"\"\n",
           "client 1 send (26, 3) i32 1, str \"en\", str \"GB\"\n",
           "client 1 send (28, 6) i8 7\n",
           "client 1 script: line 3: met: expect (28, 6) u8 7\n",
           "client 1 recv (176, 3) str \"fr\"\n",
           "client 1 recv (26, 26)\n",
           "client 1 send (28, 98) str \"127.0.0.1:4001\"\n",
       }) {
    // The handshake's fields, the sends and the met expect must each appear as a whole log line
    // for client 1.
    EXPECT_NE(log.find(line), std::string::npos) << line << "\nin the log:\n" << log;
  }
  EXPECT_EQ(log.find("sequence byte"), std::string::npos) << log;
}

TEST(DevserverSession, FramesMayBeMergedAndSplitAnywhere) {
  DevserverProcess server;
  WsClient client(server.gamePort());
  // Two frames in one WebSocket message.
  client.send(clientFrame(0, handshake()) + clientFrame(1, code(176, 1) + str("en")));
  EXPECT_EQ(client.receive(), kWelcome);
  EXPECT_EQ(client.receive(), serverFrame(kEnglish));

  // A frame of 205 bytes, whose two-byte length prefix is split across WebSocket messages.
  const Bytes longRequest = clientFrame(2, code(176, 3) + str(std::string(201, 'x')));
  // The top bit of the first byte marks a two-byte length, so cutting after byte 0 splits the
  // prefix itself.
  ASSERT_EQ(longRequest[0] & 0x80, 0x80);
  client.send(Bytes(longRequest.begin(), longRequest.begin() + 1));
  client.send(Bytes(longRequest.begin() + 1, longRequest.begin() + 100));
  client.send(Bytes(longRequest.begin() + 100, longRequest.end()));
  EXPECT_EQ(client.receive(), serverFrame(code(176, 3) + str("en") + str("GB") + u8(0) + u8(0) + str("Verdana")));
  // A language of 201 x is not served, so the server answers in English and logs why.
  EXPECT_TRUE(server.waitForLog("is not served; answering with \"en\""));
}

}  // namespace
}  // namespace lks::test
