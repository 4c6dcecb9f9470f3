#pragma once
// The pictures of the splash and about windows, drawn rather than shipped as bitmaps so that
// they stay sharp at any size and need no resource files.

#include <QPixmap>
#include <QSize>

namespace mv627 {

// The handheld radio on a soft backdrop, filling the whole size.
QPixmap productPicture(QSize size);

// The maker's logo: a wave mark and the name, on a transparent background.
QPixmap makerLogo(QSize size);

} // namespace mv627
