// The map drawn from the scene's pixel buffer: zoom with the wheel, pan by dragging, a click picks
// a tile, hovering names it. Bases and buildings get markers, and their names when zoomed in.
#pragma once

#include <QImage>
#include <QWidget>

#include <optional>
#include <vector>

#include "mapview/MapScene.h"
#include "mapview/MapViewport.h"

namespace tavrin::app {

class MapCanvas final : public QWidget {
    Q_OBJECT

public:
    MapCanvas(const mapview::MapScene& scene, QWidget* parent);

    // The scene changed in these tiles (and in its marks, when marksChanged).
    void SceneChanged(const mapview::Area& tiles, bool marksChanged);
    void CentreOn(uint32_t tile);
    const mapview::Viewport& View() const { return view_; }

Q_SIGNALS:
    void TileClicked(uint32_t tile);
    // The tile under the pointer; none when it left the map.
    void TileHovered(std::optional<uint32_t> tile);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // Draws the visible tiles into the buffer that the image shows.
    void Render();
    void DrawMarks(QPainter& painter) const;

    const mapview::MapScene& scene_;
    mapview::Viewport view_;
    std::vector<uint32_t> pixels_;
    QImage image_;
    std::optional<QPoint> pressedAt_;
    QPoint lastDrag_;
    bool dragged_ = false;
};

}  // namespace tavrin::app
