// The layout's helper threads: the parts of one energy change computed side
// by side.  Helper k computes part k of every job (the calling thread part 0
// and the parts no helper has, and also a helper's part when that helper has
// not started on it for a while), so the parts' results never depend on how
// many threads there are.  Writes only the results the jobs ask for.
#include "layout/layout_internal.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <system_error>
#include <thread>
#include <vector>
#if defined(__linux__)
#include <sched.h>
#endif

bool helpers_allowed = true;

namespace {

using clock_type = std::chrono::steady_clock;

// A job as the helpers see it: one cache line, so that a helper fetches it at once.
struct alignas(64) job_line {
    std::atomic<std::uint32_t> generation{0};  // the job's number, 0 before the first
    part_work work = nullptr;
    alignas(16) unsigned char job[part_job_bytes] = {};
};

// One part's claim and result, in a line of its own that its helper writes.
struct alignas(64) part_line {
    std::atomic<std::uint32_t> claimed{0};  // the last job whose part was taken
    std::atomic<std::uint32_t> done{0};     // the last job whose part the helper finished
    alignas(16) unsigned char result[part_result_bytes] = {};
};

job_line current_job;
part_line part_lines[energy_parts];
std::atomic<int> sleepers{0};
std::atomic<bool> stopping{false};

void spin_pause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

// Takes part p of job g if nobody has; true when it did.
bool claim(int p, std::uint32_t g) {
    std::uint32_t last = g - 1;  // every job's every part is taken before the next job comes
    return part_lines[p].claimed.compare_exchange_strong(last, g);
}

// Helper for part p: computes its part of every job, spins a while after
// each, then sleeps until the next (a pass of trials keeps it spinning).
void helper(int p) {
    std::uint32_t seen = 0;
    for (;;) {
        auto idle_since = clock_type::now();
        for (int spin = 1;; ++spin) {
            if (current_job.generation.load(std::memory_order_acquire) != seen) break;
            if (stopping.load(std::memory_order_relaxed)) return;
            if (spin % 4096 == 0 && clock_type::now() - idle_since > std::chrono::microseconds(500)) {
                sleepers.fetch_add(1);
                if (current_job.generation.load() == seen && !stopping.load())
                    current_job.generation.wait(seen);
                sleepers.fetch_sub(1);
                idle_since = clock_type::now();
            }
            spin_pause();
        }
        if (stopping.load()) return;
        const std::uint32_t g = current_job.generation.load(std::memory_order_acquire);
        seen = g;
        if (!claim(p, g)) continue;  // the calling thread took it
        part_line& out = part_lines[p];
        current_job.work(current_job.job, p, out.result);
        out.done.store(g, std::memory_order_release);
    }
}

// The cores this process may run on (its affinity, which a container or
// taskset may narrow below the machine's count).
int usable_cores() {
#if defined(__linux__)
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) return CPU_COUNT(&set);
#endif
    return static_cast<int>(std::thread::hardware_concurrency());
}

// The helper threads, started by the first job that wants them and stopped
// when the program ends.
struct helper_threads {
    std::vector<std::thread> threads;
    helper_threads() {
        const int cores = usable_cores();
        // On fewer than four cores the helpers would take the time of other work.
        const int count = cores >= 4 ? std::min(energy_parts - 1, cores - 1) : 0;
        try {
            for (int i = 0; i < count; ++i) threads.emplace_back(helper, i + 1);
        } catch (const std::system_error&) {
            // Fewer helpers: the calling thread computes the parts they leave.
        }
    }
    ~helper_threads() {
        stopping.store(true);
        current_job.generation.fetch_add(1);
        current_job.generation.notify_all();
        for (std::thread& t : threads) t.join();
    }
    helper_threads(const helper_threads&) = delete;
    helper_threads& operator=(const helper_threads&) = delete;
};

}  // namespace

void run_parts(part_work work, const void* job, std::size_t job_size, void* results, bool helpers) {
    unsigned char* const out = static_cast<unsigned char*>(results);
    int count = 0;  // helpers at work: parts 1 .. count
    if (helpers && helpers_allowed) {
        static helper_threads pool;
        count = static_cast<int>(pool.threads.size());
    }
    if (count == 0) {
        for (int p = 0; p < energy_parts; ++p) work(job, p, out + p * part_result_bytes);
        return;
    }
    current_job.work = work;
    std::memcpy(current_job.job, job, std::min(job_size, sizeof current_job.job));
    const std::uint32_t g = current_job.generation.load(std::memory_order_relaxed) + 1;
    current_job.generation.store(g);
    if (sleepers.load() > 0) current_job.generation.notify_all();
    work(job, 0, out);
    for (int p = count + 1; p < energy_parts; ++p) work(job, p, out + p * part_result_bytes);
    // The helpers' parts; one not started after a while (its helper has no
    // core just now) is computed here.
    const auto start = clock_type::now();
    bool taken[energy_parts] = {};
    for (int left = count, spin = 1; left > 0; ++spin) {
        for (int p = 1; p <= count; ++p) {
            if (taken[p]) continue;
            if (part_lines[p].done.load(std::memory_order_acquire) == g) {
                std::memcpy(out + p * part_result_bytes, part_lines[p].result, part_result_bytes);
                taken[p] = true;
                --left;
            } else if (spin % 64 == 0 && clock_type::now() - start > std::chrono::microseconds(4) &&
                       claim(p, g)) {
                work(job, p, out + p * part_result_bytes);
                taken[p] = true;
                --left;
            }
        }
        spin_pause();
    }
}
