/*
 * Collects file saves on the main thread and moves the disk work to a background writer. A file
 * first waits as a mark holding an encoder; HandOverMarked, Pending or Flush runs the encoder and
 * passes the bytes to the writer, whose thread takes paths in queue order. Unless discarded, the
 * newest bytes stay in memory until a write of them succeeds. The mark list has no lock and
 * belongs to the main thread. Files are keyed by path as spelled, so two spellings of one file
 * count as two.
 */
#include "engine/serial/SaveQueue.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Runtime.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

namespace engine::serial {
namespace {

// The one writer thread and the bytes handed to it. Everything it shares with the main thread is
// behind one mutex; the file itself is written with the mutex released.
class Writer final {
public:
    ~Writer() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        // What was handed over still reaches the disk when the program ends without a checkpoint.
        if (thread_.joinable())
            thread_.join();
    }

    void Put(const std::filesystem::path& path, std::string bytes) {
        {
            std::lock_guard lock(mutex_);
            // The thread starts with the first bytes handed over, so a run that saves nothing
            // never creates it.
            if (!thread_.joinable())
                thread_ = std::thread([this] { Run(); });
            Handed& entry = handed_[path];
            entry.bytes = std::make_shared<const std::string>(std::move(bytes));
            // A path sits in the queue at most once: three Puts before the writer reaches it
            // replace the bytes twice and cost one write.
            if (!entry.queued) {
                entry.queued = true;
                queue_.push_back(path);
            }
        }
        wake_.notify_all();
    }

    std::shared_ptr<const std::string> Latest(const std::filesystem::path& path) {
        std::lock_guard lock(mutex_);
        auto it = handed_.find(path);
        return it == handed_.end() ? nullptr : it->second.bytes;
    }

    void Drop(const std::filesystem::path& path) {
        std::unique_lock lock(mutex_);
        handed_.erase(path);
        std::erase(queue_, path);
        // The entry and its place in the queue are already gone, so the writer cannot pick the
        // path up again. Only a write of this same path holds the caller here.
        done_.wait(lock, [&] { return writing_ != path; });
    }

    void DropAll() {
        std::unique_lock lock(mutex_);
        handed_.clear();
        queue_.clear();
        done_.wait(lock, [&] { return writing_.empty(); });
    }

    bool WaitIdle() {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] { return queue_.empty() && writing_.empty(); });
        // Reading the result clears it, so a failure is reported by one call. A failed file is no
        // longer queued and does not keep the wait from ending.
        return !std::exchange(failed_, false);
    }

    void CollectPaths(std::set<std::filesystem::path>& paths) {
        std::lock_guard lock(mutex_);
        for (const auto& [path, entry] : handed_)
            paths.insert(path);
    }

private:
    struct Handed {
        std::shared_ptr<const std::string> bytes;
        bool queued = false;
    };

    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            // A stop with paths still queued goes on to write them; the thread returns only once
            // the queue is empty.
            wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
            if (queue_.empty())
                return;
            std::filesystem::path path = std::move(queue_.front());
            queue_.pop_front();
            // Put adds the entry with the queued path and the drops remove both under the same
            // lock, so at() finds it.
            Handed& entry = handed_.at(path);
            entry.queued = false;
            std::shared_ptr<const std::string> bytes = entry.bytes;
            // Set before the lock is released, so Drop and WaitIdle see the write although its
            // path has left the queue.
            writing_ = path;
            lock.unlock();
            const bool ok = WriteFileAtomic(path, *bytes, Durability::Synced);
            lock.lock();
            writing_.clear();
            // Bytes handed over meanwhile are newer and stay queued. Bytes that failed stay too, so
            // reads keep seeing the newest state; the next save of the file tries again.
            auto it = handed_.find(path);
            // Pointers are compared, not text: if B replaced A during A's write, B's entry
            // survives.
            if (ok && it != handed_.end() && it->second.bytes == bytes)
                handed_.erase(it);
            failed_ = failed_ || !ok;
            done_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::map<std::filesystem::path, Handed> handed_;
    std::deque<std::filesystem::path> queue_;
    std::filesystem::path writing_;
    bool failed_ = false;
    bool stop_ = false;
    std::thread thread_;
};

Writer& TheWriter() {
    static Writer writer;
    return writer;
}

struct Marked {
    std::filesystem::path path;
    SaveQueue::Encoder encode;
};

// Main thread only; a handful of files at most, so a list beats a map.
std::vector<Marked>& Marks() {
    static std::vector<Marked> marks;
    return marks;
}

std::vector<Marked>::iterator FindMark(const std::filesystem::path& path) {
    return std::ranges::find(Marks(), path, &Marked::path);
}

HookRegistration handOverOncePerFrame(FramePhase::FrameEnd, 0, [] { SaveQueue::HandOverMarked(); });

} // namespace

void SaveQueue::Mark(const std::filesystem::path& path, Encoder encode) {
    if (auto it = FindMark(path); it != Marks().end())
        it->encode = std::move(encode);
    else
        Marks().push_back({path, std::move(encode)});
}

void SaveQueue::HandOver(const std::filesystem::path& path, std::string bytes) {
    // Bytes given directly are newer than any earlier mark of the file.
    if (auto it = FindMark(path); it != Marks().end())
        Marks().erase(it);
    TheWriter().Put(path, std::move(bytes));
}

void SaveQueue::HandOverMarked() {
    if (Marks().empty())
        return;
    // The list is emptied before an encoder runs, so an encoder that marks a file does not disturb
    // this loop; that mark waits for the next hand-over.
    std::vector<Marked> marks = std::exchange(Marks(), {});
    for (Marked& mark : marks)
        TheWriter().Put(mark.path, mark.encode());
}

std::shared_ptr<const std::string> SaveQueue::Pending(const std::filesystem::path& path) {
    if (auto it = FindMark(path); it != Marks().end()) {
        // Moved out and erased before the call, because an encoder that marks a file may
        // invalidate the iterator.
        Encoder encode = std::move(it->encode);
        Marks().erase(it);
        TheWriter().Put(path, encode());
    }
    return TheWriter().Latest(path);
}

void SaveQueue::Discard(const std::filesystem::path& path) {
    if (auto it = FindMark(path); it != Marks().end())
        Marks().erase(it);
    TheWriter().Drop(path);
}

void SaveQueue::DiscardAll() {
    Marks().clear();
    TheWriter().DropAll();
}

bool SaveQueue::Flush() {
    HandOverMarked();
    return TheWriter().WaitIdle();
}

std::size_t SaveQueue::PendingCount() {
    std::set<std::filesystem::path> paths;
    for (const Marked& mark : Marks())
        paths.insert(mark.path);
    TheWriter().CollectPaths(paths);
    return paths.size();
}

} // namespace engine::serial
