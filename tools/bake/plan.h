// The list of everything to bake: one job for each file of the resources.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bake/source.h"

namespace bake {

struct Job {
  std::string output;       // Relative to the resources folder.
  Place place;              // The line that asks for it; errors are reported there.
  std::string fingerprint;  // Everything the bytes depend on, apart from the baker's own code.
  // Returns the file's bytes. Runs on any thread, and only when the fingerprint has changed.
  std::function<std::string()> make;
};

class Plan {
 public:
  explicit Plan(std::filesystem::path content) : content_(std::move(content)) {}

  // Throws an Error that names both places if the output already has a job.
  void add(Job job);

  bool has(const std::string& output) const { return index_.contains(output); }
  const std::filesystem::path& content() const { return content_; }
  const std::vector<Job>& jobs() const { return jobs_; }

 private:
  std::filesystem::path content_;
  std::vector<Job> jobs_;
  std::map<std::string, size_t> index_;
};

}  // namespace bake
