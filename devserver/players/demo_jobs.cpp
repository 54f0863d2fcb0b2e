/*
 * Keeps each player's jobs in a map and answers every choice with the whole window built by
 * window(), so the client redraws from the server's state. window() only reads. The two mutators
 * go through of(), which creates a default entry (main job 1, secondary locked) for a player not
 * yet seen.
 */
#include "devserver/players/demo_jobs.hpp"

#include <array>

namespace lks::devserver {
namespace {

struct Job {
  std::uint8_t id;
  std::uint16_t skill1, skill2;
};
constexpr std::array<Job, 3> kJobs{{{1, 11, 12}, {2, 21, 22}, {3, 31, 31}}};

const Job* find(std::uint16_t id) {
  for (const Job& job : kJobs) {
    if (job.id == id) return &job;
  }
  return nullptr;
}

using namespace fields;

}  // namespace

DemoJobs& DemoJobs::shared() {
  static DemoJobs jobs;
  return jobs;
}

Message DemoJobs::window(std::int32_t player, bool open) const {
  const auto it = players_.find(player);
  // A player never seen gets the default jobs without being added to the map.
  const Jobs jobs = it == players_.end() ? Jobs{} : it->second;
  std::vector<Field> fields{boolField(open), u16(jobs.main), boolField(jobs.secondaryUnlocked), u16(jobs.secondary),
                            u16(jobs.skill), integerField(FieldType::U8, kJobs.size())};
  for (const Job& job : kJobs) {
    fields.push_back(integerField(FieldType::U8, job.id));
    fields.push_back(u16(job.skill1));
    fields.push_back(u16(job.skill2));
  }
  return Message{128, 91, fields};
}

void DemoJobs::unlockSecondary(std::int32_t player, bool unlocked) {
  Jobs& jobs = of(player);
  jobs.secondaryUnlocked = unlocked;
  // Locking again also clears the secondary job and its skill, so no secondary job stays in place
  // while locked.
  if (!unlocked) jobs.secondary = jobs.skill = 0;
}

Message DemoJobs::choose(std::int32_t player, const Message& request) {
  Jobs& jobs = of(player);
  const bool main = request.fields.at(0).integer != 0;
  const auto id = static_cast<std::uint16_t>(request.fields.at(1).integer);
  const std::string& rest = request.fields.at(2).bytes;
  const Job* job = find(id);
  if (job != nullptr && main) {
    jobs.main = id;
    // Taking the current secondary job as main drops the secondary one, which keeps main and
    // secondary distinct.
    if (jobs.secondary == id) jobs.secondary = jobs.skill = 0;
  } else if (job != nullptr && jobs.secondaryUnlocked && id != jobs.main && rest.size() == 2) {
    // The two bytes of the trailing hex field are read big-endian: 0x00 0x15 gives skill 21, one
    // of job 2's skills.
    const auto skill = static_cast<std::uint16_t>((static_cast<std::uint8_t>(rest[0]) << 8) | static_cast<std::uint8_t>(rest[1]));
    if (skill == job->skill1 || skill == job->skill2) {
      jobs.secondary = id;
      jobs.skill = skill;
    }
  }
  return window(player, false);
}

void registerJobProtocol(Dispatcher& dispatcher) {
  dispatcher.add(144, 30, "bool u16 hex", [](const Message& request, ClientContext& client) {
    // A request before login gets no answer at all.
    if (client.player) client.send(DemoJobs::shared().choose(client.player->id, request));
  });
}

}  // namespace lks::devserver
