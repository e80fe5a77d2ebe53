#pragma once
// The folder dialog of the link's settings: lets the user choose the link store folder.

namespace bv {

// Installs the dialog as the link store's folder picker.
void installLinkFolderDialog();

}  // namespace bv
