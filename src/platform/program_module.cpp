/*
 * Loads a shared object and finds one exported symbol in it, trying the copy beside the executable
 * before the loader's own search path.
 */
#include "platform/program_module.h"

#include <QCoreApplication>
#include <QFile>
#include <dlfcn.h>

namespace bv {

void* LoadProgramModule(const char* file, const char* function, QString* error) {
  const QByteArray beside = QFile::encodeName(QCoreApplication::applicationDirPath() + QLatin1Char('/')) + file;
  void* module = dlopen(beside.constData(), RTLD_NOW | RTLD_LOCAL);
  // Falls back only when the beside path fails; the error text then comes from this second
  // attempt.
  if (!module) module = dlopen(file, RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    *error = QString::fromLocal8Bit(dlerror());
    return nullptr;
  }
  void* found = dlsym(module, function);
  if (!found) *error = QStringLiteral("%1 has no %2").arg(QLatin1String(file), QLatin1String(function));
  return found;
}

}  // namespace bv
