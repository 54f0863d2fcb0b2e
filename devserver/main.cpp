/*
 * Starts the devserver. It parses flags and the environment, loads the scenario, the event log and
 * the accounts, then builds one dispatcher that each protocol module registers its message
 * handlers into. The lobby, trade desk, profiles, stable and demo world are wired in around that
 * dispatcher. The web host, game server, world ticker and signal handler all run on one io_context
 * driven by this thread, so their handlers never run at the same time. Option errors exit with
 * status 2 and the usage text; any other startup error exits with 1.
 */
#include <boost/asio/io_context.hpp>
#include <boost/asio/signal_set.hpp>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "devserver/event_log.hpp"
#include "devserver/game/game_server.hpp"
#include "devserver/options.hpp"
#include "devserver/players/account_store.hpp"
#include "devserver/players/chat_protocol.hpp"
#include "devserver/players/demo_jobs.hpp"
#include "devserver/players/demo_promo_codes.hpp"
#include "devserver/players/demo_stable.hpp"
#include "devserver/players/demo_talents.hpp"
#include "devserver/players/lobby.hpp"
#include "devserver/profile/profile_desk.hpp"
#include "devserver/players/login_protocol.hpp"
#include "devserver/protocol/base_protocol.hpp"
#include "devserver/script/script.hpp"
#include "devserver/trade/trade_desk.hpp"
#include "devserver/web/web_host.hpp"
#include "devserver/world/demo_dialogue.hpp"
#include "devserver/world/demo_world.hpp"
#include "devserver/world/movement_protocol.hpp"
#include "devserver/world/presentation_commands.hpp"
#include "devserver/world/world_ticker.hpp"

namespace {
constexpr int kBadConfigurationStatus = 2;
}  // namespace

int main(int argc, char** argv) {
  using namespace lks::devserver;
  const std::vector<std::string> args(argv + 1, argv + argc);
  // Help is honoured only as the sole argument; anywhere else parseOptions rejects it as an
  // unknown flag.
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::fputs(usageText().c_str(), stdout);
    return 0;
  }
  try {
    // parseOptions reads the environment only through this lookup.
    const Options options = parseOptions(args, [](const char* name) -> const char* { return std::getenv(name); });
    // With no script file every client gets an empty scenario.
    const std::vector<ScriptStep> script = options.scriptFile.empty() ? std::vector<ScriptStep>{} : loadScript(options.scriptFile);
    EventLog log(options.logFile, options.logTimes);
    AccountStore accounts(options.accountsFile);
    Lobby lobby(accounts);
    // The concurrency hint of 1 matches the single run() call below.
    boost::asio::io_context io(1);
    Dispatcher dispatcher;
    registerBaseProtocol(dispatcher);
    registerLoginProtocol(dispatcher, lobby);
    TradeDesk trades(lobby, laterOn(io));
    trades.registerProtocol(dispatcher);
    DemoClips clips = DemoClips::read(LKS_DEMO_CLIPS);
    ProfileDesk profiles(lobby, clips.player);
    profiles.registerProtocol(dispatcher);
    DemoStable stable(clips.monster);
    stable.registerProtocol(dispatcher);
    registerPromoCodeProtocol(dispatcher);
    registerEmoteProtocol(dispatcher);
    registerDialogueProtocol(dispatcher);
    // clips is moved into the world only after its player and monster parts were handed to the
    // profiles and the stable.
    DemoWorld world(std::move(clips), options.worldSeed);
    // Chat lines are offered to the trades, the profiles and the stable in that order, and the
    // first that claims a line stops the rest. Only a client with a player reaches the world's
    // commands, and a false return means nobody took the line.
    registerChatProtocol(dispatcher, lobby, [&trades, &profiles, &stable, &world, &lobby](std::string_view line, ClientContext& client) {
      if (trades.command(line, client) || profiles.command(line, client) || stable.command(line, client)) return true;
      const auto answer = client.player ? world.command(line, *client.player) : std::nullopt;
      if (!answer) return false;
      for (const Message& message : *answer) client.send(message);
      // What the others see of it (the door) goes out at once rather than with the next tick.
      for (const PlayerNews& news : world.takePlayerNews()) lobby.tell(news);
      return true;
    });
    registerJobProtocol(dispatcher);
    registerTalentProtocol(dispatcher);
    registerMovementProtocol(dispatcher, lobby, world);
    registerInteractionProtocol(dispatcher);
    // The world places an arriving player; the farewell below removes the player from the world
    // and broadcasts its departure to the players.
    lobby.setWelcome([&world, &lobby](ClientContext& client) { world.enter(client, lobby); });
    lobby.setFarewell([&world, &lobby](ClientContext& client) {
      world.leave(*client.player);
      lobby.broadcastToPlayers(DemoWorld::departure(*client.player));
    });

    WebHost web(io, options.httpPort, options.contentDir, log);
    GameServer game(io, options.gamePort, dispatcher, script, lobby, log);
    WorldTicker ticker(io, world, lobby);
    // SIGINT or SIGTERM stops io, so run returns and main exits with 0.
    boost::asio::signal_set stop(io, SIGINT, SIGTERM);
    stop.async_wait([&io](const boost::system::error_code&, int) { io.stop(); });

    // Tests read the ports from this line when they asked for free ones.
    std::printf("lks-devserver: game server ws://127.0.0.1:%u/, web host http://127.0.0.1:%u/ serving %s\n",
                game.port(), web.port(), options.contentDir.c_str());
    std::fflush(stdout);
    io.run();
    return 0;
  } catch (const OptionsError& error) {
    std::fprintf(stderr, "lks-devserver: %s\n%s", error.what(), usageText().c_str());
    return kBadConfigurationStatus;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "lks-devserver: %s\n", error.what());
    return 1;
  }
}
