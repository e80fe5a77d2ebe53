#pragma once
// The maker's update server: its host is the setting "UpdateHost" (application "BV2",
// section "Config"), empty by default, which means no download at all.
#include <QString>
#include <QUrl>

namespace bv {

// The address of a file on the update server ("/shkei/ks.xml"); an invalid URL when the
// host setting is empty or malformed.
QUrl updateServerUrl(const QString& path);

}  // namespace bv
