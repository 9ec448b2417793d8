/*
 * Brings the output folder in line with a plan, making only what has changed. A record beside the
 * folder maps each output to the key it was made from; run() removes outputs that left the plan,
 * compares keys, and bakes the stale jobs in parallel. The record is written before and after the
 * baking, so that an interrupted run is taken up again.
 */
#include "bake/oven.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace bake {
namespace {

namespace fs = std::filesystem;

using Record = std::map<std::string, std::string>;  // Output name to key.

Record readRecord(const fs::path& path) {
  Record record;
  if (!fs::exists(path)) return record;
  for (const Line& line : readLines(path)) {
    const size_t space = line.text.find(' ');
    // Split at the first space, so an output name may itself contain spaces.
    record[line.text.substr(space + 1)] = line.text.substr(0, space);
  }
  return record;
}

std::string bytesOf(const Job& job, const std::string& key, const fs::path& cache) {
  if (cache.empty()) return job.make();
  if (fs::exists(cache / key)) return readFile(cache / key);
  std::string bytes = job.make();
  writeFile(cache / key, bytes);
  return bytes;
}

// Returns what went wrong, if anything.
std::string bakeOne(const Job& job, const std::string& key, const Oven& oven) {
  try {
    fs::remove(oven.output / job.output);  // A failure must not leave the old file looking current.
    writeFile(oven.output / job.output, bytesOf(job, key, oven.cache));
    return "";
  } catch (const Error& error) {
    return error.what();
  } catch (const std::exception& error) {
    return Error(job.place, job.output + ": " + error.what()).what();
  }
}

// The shared counter hands each index to one thread. The threads are joined when the vector is
// destroyed, so all work is done on return. An exception from work would end the program;
// bakeOne() returns its errors as text instead.
void inParallel(size_t count, const std::function<void(size_t)>& work) {
  std::atomic<size_t> next = 0;
  std::vector<std::jthread> threads(std::max(1U, std::thread::hardware_concurrency()));
  for (auto& thread : threads) {
    thread = std::jthread([&] {
      for (size_t i = next++; i < count; i = next++) work(i);
    });
  }
}

}  // namespace

Outcome run(const Plan& plan, const Oven& oven) {
  fs::create_directories(oven.output);
  // canonical() needs an existing folder, hence the creation above. The record lies next to the
  // folder: resources.baked for resources.
  const fs::path record_path = fs::canonical(oven.output).concat(".baked");
  Record record = readRecord(record_path);

  Outcome outcome;
  for (const auto& [name, key] : record) {
    if (!plan.has(name)) outcome.removed += fs::remove(oven.output / name);
  }

  std::vector<std::pair<const Job*, std::string>> stale;
  std::string current;
  std::string finished;
  for (const Job& job : plan.jobs()) {
    std::string key = digest(oven.version + '\n' + job.output + '\n' + job.fingerprint);
    const bool fresh = record[job.output] == key && fs::exists(oven.output / job.output);
    current += (fresh ? key : "stale") + ' ' + job.output + '\n';
    finished += key + ' ' + job.output + '\n';
    if (!fresh) stale.emplace_back(&job, std::move(key));
  }

  writeFile(record_path, current);  // True even if this run is interrupted.
  // Sized beforehand, so each thread writes its own element and no lock is needed.
  outcome.errors.resize(stale.size());
  inParallel(stale.size(),
             [&](size_t i) { outcome.errors[i] = bakeOne(*stale[i].first, stale[i].second, oven); });
  // Failed jobs are listed with their new key too, but bakeOne() removed their files, so the test
  // for existence makes them stale next time.
  writeFile(record_path, finished);

  // Erasing the empty texts counts the successes and leaves just the errors.
  outcome.baked = static_cast<int>(std::erase(outcome.errors, ""));
  return outcome;
}

}  // namespace bake
