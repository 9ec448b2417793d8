/*
 * Admits a job only if its output is a relative path that stays inside the resources and is not
 * yet taken.
 */
#include "bake/plan.h"

namespace bake {

void Plan::add(Job job) {
  const std::filesystem::path path(job.output);
  // Judged by the text alone, without looking at the disk: "../a" and "a/../b" both fail.
  if (path.empty() || path.is_absolute() || path != path.lexically_normal() || *path.begin() == "..") {
    throw Error(job.place, "'" + job.output + "' is not a name inside the resources");
  }
  // The index recorded is the position that push_back gives the job below.
  const auto [entry, added] = index_.emplace(job.output, jobs_.size());
  if (!added)
    throw Error(job.place, job.output + " is already defined at " + jobs_[entry->second].place.str());
  jobs_.push_back(std::move(job));
}

}  // namespace bake
