/*
 * Paints a tile map that can be zoomed and dragged, and turns mouse input into tile signals.
 * Changes to the scene, the view or the size go through Render, which redraws the whole pixel
 * buffer; paintEvent then only copies the exposed part of the image and draws the marks over it.
 * The image has no pixels of its own but wraps the vector, so the two must change together.
 */
#include "app/qt/MapCanvas.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

#include "database/TableId.h"
#include "mapview/MapRender.h"
#include "ui/qt/QtUtf16.h"

namespace tavrin::app {

namespace {

// A press that moves less than this is a click.
constexpr int kClickSlack = 3;
// From these scales on, markers, then base names, then building names are drawn.
constexpr uint32_t kMarkerScale = 3;
// At scales 3 to 5 markers stand without names, from 6 bases are named, and from 12 buildings are
// too.
constexpr uint32_t kBaseNameScale = 6;
constexpr uint32_t kBuildingNameScale = 12;

mapview::ScreenPoint PointOf(const QPoint& p) { return {p.x(), p.y()}; }

}  // namespace

MapCanvas::MapCanvas(const mapview::MapScene& scene, QWidget* parent)
    : QWidget(parent), scene_(scene), view_(0, 0) {
    setMouseTracking(true);
    // paintEvent covers the exposed area with the image, so Qt need not erase it first, which
    // would flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(200, 120);
}

void MapCanvas::Render() {
    // A widget without width or height still gets a buffer of one pixel, so the image is never
    // null.
    const int w = std::max(width(), 1);
    const int h = std::max(height(), 1);
    // assign may move the vector's storage, so the image that points into it is rebuilt at once. A
    // row takes four bytes per pixel with no padding: 200 pixels make 800 bytes.
    if (image_.width() != w || image_.height() != h) {
        pixels_.assign(size_t(w) * size_t(h), 0);
        image_ = QImage(reinterpret_cast<uchar*>(pixels_.data()), w, h, w * 4, QImage::Format_RGB32);
    }
    const QColor background = palette().color(QPalette::Window);
    const mapview::Rgb back = mapview::MakeRgb(background.red(), background.green(), background.blue());
    mapview::RenderView(scene_.Colouring().tiles, scene_.Highlighted(), view_, back, pixels_);
}

void MapCanvas::SceneChanged(const mapview::Area& tiles, bool marksChanged) {
    Render();
    // Names reach beyond the tile they belong to, so changed marks need the whole widget
    // repainted, not just the area of the tiles.
    if (marksChanged) {
        update();
        return;
    }
    const mapview::Area screen = view_.ScreenArea(tiles);
    if (!screen.Empty()) update(screen.x0, screen.y0, screen.x1 - screen.x0, screen.y1 - screen.y0);
}

void MapCanvas::CentreOn(uint32_t tile) {
    view_.CentreOn(tile);
    Render();
    update();
}

void MapCanvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Source and target are the same rectangle because one image pixel stands for one widget
    // pixel.
    painter.drawImage(event->rect(), image_, event->rect());
    DrawMarks(painter);
}

void MapCanvas::DrawMarks(QPainter& painter) const {
    const uint32_t scale = view_.Scale();
    if (scale < kMarkerScale) return;
    const int s = static_cast<int>(scale);
    const mapview::ScreenPoint origin = view_.Origin();
    const mapview::Area visible = view_.VisibleTiles();
    const QFontMetrics metrics(font());
    for (const mapview::MapMark& mark : scene_.Marks()) {
        // Tiles are numbered row by row, so the remainder is the column and the quotient the row.
        const int tx = static_cast<int>(mark.tile % kMapWidth);
        const int ty = static_cast<int>(mark.tile / kMapWidth);
        // The margin of 8 tiles sideways and 2 up and down keeps marks whose tile is just outside
        // the view but whose name reaches into it.
        if (tx < visible.x0 - 8 || tx >= visible.x1 + 8 || ty < visible.y0 - 2 || ty >= visible.y1 + 2) continue;
        const bool base = mark.kind == mapview::MarkKind::Base;
        const QPoint centre(origin.x + tx * s + s / 2, origin.y + ty * s + s / 2);
        // This is the full side of the square: at scale 8 a base gets 8 pixels and a building 4.
        const int radius = base ? std::max(s, 4) : std::max(s / 2, 2);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(base ? QColor(Qt::white) : QColor(255, 210, 80));
        painter.drawRect(centre.x() - radius / 2, centre.y() - radius / 2, radius, radius);
        if (scale < (base ? kBaseNameScale : kBuildingNameScale) || mark.name.empty()) continue;
        const QString name = ToQString(mark.name);
        const QRect box = metrics.boundingRect(name).adjusted(-3, -1, 3, 1);
        const QRect at(centre.x() - box.width() / 2, centre.y() + radius, box.width(), box.height());
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 160));
        painter.drawRect(at);
        painter.setPen(Qt::white);
        painter.drawText(at, Qt::AlignCenter, name);
    }
}

void MapCanvas::resizeEvent(QResizeEvent*) {
    // The view takes the new size before Render draws with it. Qt repaints after a resize by
    // itself, so there is no update call.
    view_.Resize(width(), height());
    Render();
}

void MapCanvas::wheelEvent(QWheelEvent* event) {
    // Only the sign of the vertical turn counts, so one event is one zoom step however far the
    // wheel moved.
    const int steps = event->angleDelta().y() > 0 ? 1 : event->angleDelta().y() < 0 ? -1 : 0;
    if (steps != 0 && view_.ZoomAt(PointOf(event->position().toPoint()), steps)) {
        Render();
        update();
    }
    event->accept();
}

void MapCanvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    pressedAt_ = event->position().toPoint();
    lastDrag_ = *pressedAt_;
    dragged_ = false;
}

void MapCanvas::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (pressedAt_ && (event->buttons() & Qt::LeftButton)) {
        // Two pixels right and one down add up to 3 and start a drag. The flag then stays set
        // until the next press, so coming back to the start does not make it a click.
        if (!dragged_ && (at - *pressedAt_).manhattanLength() >= kClickSlack) dragged_ = true;
        if (dragged_) {
            // lastDrag_ is still the press point at the first pan, so the slack is caught up and
            // the map stays under the pointer.
            view_.Pan(at.x() - lastDrag_.x(), at.y() - lastDrag_.y());
            lastDrag_ = at;
            Render();
            update();
        }
    }
    // Sent after the pan, so the tile is looked up in the view as it now stands.
    Q_EMIT TileHovered(view_.TileAt(PointOf(at)));
}

void MapCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressedAt_) return;
    const bool click = !dragged_;
    pressedAt_.reset();
    if (!click) return;
    // The tile is the one under the release point; a click beside the map sends nothing.
    if (const std::optional<uint32_t> tile = view_.TileAt(PointOf(event->position().toPoint()))) Q_EMIT TileClicked(*tile);
}

void MapCanvas::leaveEvent(QEvent*) { Q_EMIT TileHovered(std::nullopt); }

}  // namespace tavrin::app
