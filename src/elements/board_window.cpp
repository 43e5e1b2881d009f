/*
 * Works out which fraction of a board picture a small part shows, so that its grain keeps the
 * board's own scale within the area past the frame shadow.
 */
#include "elements/board_window.h"
#include <algorithm>

QRectF PastFrameShadow()
{
    constexpr double kLinks = 0.06, kBoven = 0.03;
    return QRectF(kLinks, kBoven, 1.0 - kLinks, 1.0 - kBoven);
}

QRectF BoardWindow(QSizeF size, const Picture &board, bool turned, QPointF pick)
{
    const QRectF heel = PastFrameShadow();
    if (board.isEmpty() || size.width() <= 0 || size.height() <= 0 || board.widthTwips() <= 0 ||
        board.heightTwips() <= 0)
        return heel;
    const QSizeF opBord = turned ? size.transposed() : size;
    const double breed = std::min(heel.width(), opBord.width() / board.widthTwips());
    const double hoog = std::min(heel.height(), opBord.height() / board.heightTwips());
    // Example: a part 2000 twips wide on a board 10000 twips wide gives breed 0.2; with pick.x
    // 0.5, x = 0.06 + (0.94 - 0.2) * 0.5 = 0.43.
    const double x = heel.left() + (heel.width() - breed) * std::clamp(pick.x(), 0.0, 1.0);
    const double y = heel.top() + (heel.height() - hoog) * std::clamp(pick.y(), 0.0, 1.0);
    return QRectF(x, y, breed, hoog);
}
