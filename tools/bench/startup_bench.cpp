// Times the program's starts against a bare Qt program (tools/bench/bare_window) started
// the same way in the same run, offscreen, each start in a process of its own:
//  - the normal start up to the main window shown and painted once (this program, linked
//    with the program's libraries, runs the normal start with the program's heap settings
//    and ends when the event loop first runs);
//  - the automatic run of one race ("/A,..."), the program itself, to its end;
//  - the start's font floor (the bare window with --start-texts): a bare window painting texts
//    in each font the start paints, which no start that shows those texts can beat.
// Wall time and processor time (user and system) of each process; the measured start and
// its bare start alternate, and the ratio printed is the median of the runs' ratios.
//
//   startup_bench --home <program folder> --bare <bare_window> [--runs N]
//                 [--program <brevant2> --auto "/A,test,0,0,11,"] [--font-floor]
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "kit/gui/application_setup.h"
#include "platform/heap_settings.h"
#include "platform/messages.h"
#include "shell/gui/startup.h"

extern char** environ;

namespace {

struct Cost {
  double wallMs = 0;
  double cpuMs = 0;
};

double ms(const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; }

// Runs a program to its end in the given folder; its wall and processor time.
Cost run(const std::vector<std::string>& argv, const std::string& folder) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  QElapsedTimer t;
  t.start();
  pid_t pid = 0;
  const std::string here = QDir::currentPath().toStdString();
  if (chdir(folder.c_str()) != 0) return {};
  const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  if (chdir(here.c_str()) != 0) return {};
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return {};
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  return {t.nsecsElapsed() / 1e6, ms(usage.ru_utime) + ms(usage.ru_stime)};
}

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Measured and bare starts alternating; prints one table row.
void compare(const char* what, const std::vector<std::string>& measured,
             const std::vector<std::string>& bare, const std::string& folder, int runs) {
  std::vector<double> wall, cpu, bareWall, bareCpu, wallRatio, cpuRatio;
  run(measured, folder);  // warm-up: files in the page cache
  run(bare, folder);
  for (int i = 0; i < runs; ++i) {
    const Cost b = run(bare, folder);
    const Cost m = run(measured, folder);
    wall.push_back(m.wallMs);
    cpu.push_back(m.cpuMs);
    bareWall.push_back(b.wallMs);
    bareCpu.push_back(b.cpuMs);
    wallRatio.push_back(m.wallMs / std::max(b.wallMs, 1e-3));
    cpuRatio.push_back(m.cpuMs / std::max(b.cpuMs, 1e-3));
  }
  std::printf("| %s | %.0f | %.0f | %.0f | %.0f | %.2f | %.2f |\n", what, median(wall),
              median(bareWall), median(cpu), median(bareCpu), median(wallRatio), median(cpuRatio));
}

// The normal start in this process, ended when its event loop first runs.
int startNormally() {
  bv::ApplyProgramHeapSettings();
  int argc = 1;
  char name[] = "brevant2";
  char* argv[] = {name, nullptr};
  bv::SetApplicationAttributes();
  QApplication app(argc, argv);
  bv::SetApplicationDefaults();
  bv::ScriptedMessages answers;  // a message box would wait for a user
  bv::PrepareRunState();
  if (const std::optional<int> end = bv::StartNormally(bv::StartOptions{})) return *end;
  QTimer::singleShot(0, &app, &QCoreApplication::quit);
  return QApplication::exec();
}

}  // namespace

int main(int argc, char* argv[]) {
  std::vector<std::string> args(argv, argv + argc);
  if (args.size() == 2 && args[1] == "--start") return startNormally();
  auto option = [&](const std::string& name) {
    for (size_t i = 1; i + 1 < args.size(); ++i)
      if (args[i] == name) return args[i + 1];
    return std::string();
  };
  const std::string home = option("--home"), bare = option("--bare");
  const std::string program = option("--program"), automatic = option("--auto");
  const bool fontFloor = std::find(args.begin(), args.end(), "--font-floor") != args.end();
  const int runs = option("--runs").empty() ? 15 : std::stoi(option("--runs"));
  if (home.empty() || bare.empty() || runs < 1) {
    std::fprintf(stderr, "usage: startup_bench --home <program folder> --bare <bare_window> "
                         "[--runs N] [--program <brevant2> --auto <command line>] "
                         "[--font-floor]\n");
    return 2;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("BREVANT_HOME", home.c_str(), 1);
  const std::string self = QFileInfo(QString::fromLocal8Bit(argv[0])).absoluteFilePath().toStdString();
  std::printf("Medians of %d runs, each measured start right after a bare one (ratios: the "
              "median of the runs' ratios).\n\n", runs);
  std::printf("| start | wall ms | bare wall ms | processor ms | bare processor ms | "
              "wall ratio | processor ratio |\n|---|---:|---:|---:|---:|---:|---:|\n");
  compare("normal start to the main window shown", {self, "--start"}, {bare}, home, runs);
  if (!program.empty() && !automatic.empty())
    compare(("one analysis child " + automatic).c_str(), {program, automatic}, {bare}, home, runs);
  if (fontFloor)
    compare("font floor: a bare window painting the start's texts in its fonts",
            {bare, "--start-texts"}, {bare}, home, runs);
  return 0;
}
