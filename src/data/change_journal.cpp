#include "data/change_journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "data/file_name.h"

namespace krv {
namespace {

constexpr char kJournalDraftName[] = "KRVDATA.NEW";
constexpr std::string_view kStagePrefix = "KRVDATA.";
constexpr std::string_view kHeader = "KRVDATA JOURNAL 1";
constexpr std::string_view kPut = "PUT ";
constexpr std::string_view kRemove = "REMOVE ";
constexpr std::string_view kEnd = "END";

bool IsStageName(std::string_view name) {
  if (name.size() < kStagePrefix.size() + 3 || name.substr(0, kStagePrefix.size()) != kStagePrefix)
    return false;
  const std::string_view digits = name.substr(kStagePrefix.size());
  return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string StageName(size_t index) {
  char text[32];
  std::snprintf(text, sizeof text, "KRVDATA.%03zu", index);
  return text;
}

// A name a step may change: a file of the folder itself that is none of the
// journal's own, none the lock's, and fits on a journal line.
bool IsStepTarget(std::string_view name) {
  if (name.empty() || name == "." || name == ".." || IsChangeJournalName(name) ||
      name == kLockFileName)
    return false;
  return std::none_of(name.begin(), name.end(),
                      [](char c) { return c == '/' || c == '\r' || c == '\n' || c == '\0'; });
}

FileResult SyncFolder(const DataFolder& folder) {
  const int fd = ::openat(folder.fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return SystemFailure(folder.path(), errno);
  const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
  const int error = errno;
  ::close(fd);
  return synced ? FileResult{} : SystemFailure(folder.path(), error);
}

// name is absent or a regular file, so a step can replace or remove it.
FileResult CheckTarget(const DataFolder& folder, const std::string& name) {
  if (!IsStepTarget(name)) return DataFailure(name, DataError::kUnusableName);
  struct stat st;
  if (::fstatat(folder.fd(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
    return errno == ENOENT ? FileResult{} : SystemFailure(name, errno);
  }
  if (S_ISLNK(st.st_mode)) return DataFailure(name, DataError::kSymbolicLink);
  if (!S_ISREG(st.st_mode)) return DataFailure(name, DataError::kNotRegularFile);
  return {};
}

struct Step {
  bool put = false;
  std::string staged;  // PUT only
  std::string name;
};

// The steps of a journal's text; nullopt when it is not a whole journal in
// the form above.
std::optional<std::vector<Step>> ParseJournal(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const size_t end = text.find("\r\n");
    if (end == std::string_view::npos) return std::nullopt;
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end + 2);
  }
  if (lines.size() < 2 || lines.front() != kHeader || lines.back() != kEnd) return std::nullopt;
  std::vector<Step> steps;
  for (size_t i = 1; i + 1 < lines.size(); ++i) {
    std::string_view line = lines[i];
    Step step;
    if (line.substr(0, kPut.size()) == kPut) {
      line.remove_prefix(kPut.size());
      const size_t blank = line.find(' ');
      if (blank == std::string_view::npos || !IsStageName(line.substr(0, blank)))
        return std::nullopt;
      step.put = true;
      step.staged = std::string(line.substr(0, blank));
      line.remove_prefix(blank + 1);
    } else if (line.substr(0, kRemove.size()) == kRemove) {
      line.remove_prefix(kRemove.size());
    } else {
      return std::nullopt;
    }
    if (!IsStepTarget(line)) return std::nullopt;
    step.name = std::string(line);
    steps.push_back(std::move(step));
  }
  return steps;
}

// Carries out the steps; each can be done again after a crash: a staged
// file already renamed is gone, a file already removed is absent.
FileResult RunSteps(const DataFolder& folder, const std::vector<Step>& steps) {
  const int dir = folder.fd();
  for (const Step& step : steps) {
    if (step.put) {
      if (::renameat(dir, step.staged.c_str(), dir, step.name.c_str()) != 0 && errno != ENOENT)
        return SystemFailure(step.name, errno);
    } else {
      struct stat st;
      if (::fstatat(dir, step.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
          ::unlinkat(dir, step.name.c_str(), 0) != 0 && errno != ENOENT)
        return SystemFailure(step.name, errno);
    }
  }
  if (FileResult synced = SyncFolder(folder); !synced.ok()) return synced;
  if (::unlinkat(dir, kJournalFileName, 0) != 0 && errno != ENOENT)
    return SystemFailure(kJournalFileName, errno);
  return SyncFolder(folder);
}

}  // namespace

bool IsChangeJournalName(std::string_view name) {
  return name == kJournalFileName || name == kJournalDraftName || IsStageName(name);
}

FileResult FileSetChange::Put(const std::string& name, std::string_view content) {
  if (FileResult checked = CheckTarget(folder_, name); !checked.ok()) return checked;
  const std::string staged = StageName(staged_.size());
  std::optional<PendingReplacement> pending;
  if (FileResult written = PendingReplacement::Prepare(folder_, name, content, staged, pending);
      !written.ok())
    return written;
  staged_.push_back(std::move(*pending));
  journal_ += std::string(kPut) + staged + " " + name + "\r\n";
  return {};
}

FileResult FileSetChange::Remove(const std::string& name) {
  if (FileResult checked = CheckTarget(folder_, name); !checked.ok()) return checked;
  journal_ += std::string(kRemove) + name + "\r\n";
  return {};
}

FileResult FileSetChange::Commit() {
  if (journal_.empty()) return {};  // nothing to change
  const std::string text = std::string(kHeader) + "\r\n" + journal_ + std::string(kEnd) + "\r\n";
  {
    std::optional<PendingReplacement> journal;
    if (FileResult written = PendingReplacement::Prepare(folder_, kJournalFileName, text,
                                                         kJournalDraftName, journal);
        !written.ok())
      return written;
    // The change is made the moment the journal is in place.
    if (FileResult placed = journal->Commit(); !placed.ok()) {
      struct stat st;
      // Only when the rename itself failed is the journal absent: the
      // change is then not made and the staged files go with this object.
      if (::fstatat(folder_.fd(), kJournalFileName, &st, AT_SYMLINK_NOFOLLOW) != 0) return placed;
    }
  }
  for (PendingReplacement& staged : staged_) staged.Release();
  return CompleteChangeJournal(folder_);
}

FileResult CompleteChangeJournal(const DataFolder& folder) {
  std::string text;
  FileResult read = ReadFileText(folder, kJournalFileName, false, text, 1 << 20);
  if (read.error == std::errc::no_such_file_or_directory) return {};
  if (!read.ok()) return read;
  const std::optional<std::vector<Step>> steps = ParseJournal(text);
  if (!steps) {
    // Not a journal this system wrote: nothing of it is carried out.
    if (::unlinkat(folder.fd(), kJournalFileName, 0) != 0 && errno != ENOENT)
      return SystemFailure(kJournalFileName, errno);
    RemoveChangeLeftovers(folder);
    return SyncFolder(folder);
  }
  return RunSteps(folder, *steps);
}

void RemoveChangeLeftovers(const DataFolder& folder) {
  struct stat st;
  if (::fstatat(folder.fd(), kJournalFileName, &st, AT_SYMLINK_NOFOLLOW) == 0) return;
  std::vector<std::string> names;
  if (!ListRegularFiles(folder, names).ok()) return;
  bool removed = false;
  for (const std::string& name : names) {
    if (name != kJournalFileName && IsChangeJournalName(name))
      removed |= ::unlinkat(folder.fd(), name.c_str(), 0) == 0;
  }
  if (removed) SyncFolder(folder);
}

void FinishInterruptedChange(const DataFolder& folder) {
  LockWaiting waiting;
  waiting.timeoutMs = 500;
  std::optional<FolderLock> lock;
  if (FolderLock::Take(folder, waiting, lock).ok() && lock) RemoveChangeLeftovers(folder);
}

}  // namespace krv
