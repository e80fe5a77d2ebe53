#include "platform/program_module.h"

#include <QCoreApplication>
#include <QFile>
#include <dlfcn.h>

namespace bv {

ModuleEntry LoadProgramModule(const char* file, const char* function) {
  ModuleEntry out;
  const QByteArray beside = QFile::encodeName(QCoreApplication::applicationDirPath() + QLatin1Char('/')) + file;
  void* module = dlopen(beside.constData(), RTLD_NOW | RTLD_LOCAL);
  if (!module) module = dlopen(file, RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    out.error = QString::fromLocal8Bit(dlerror());
    return out;
  }
  out.function = dlsym(module, function);
  if (!out.function) out.error = QStringLiteral("%1 has no %2").arg(QLatin1String(file), QLatin1String(function));
  return out;
}

}  // namespace bv
