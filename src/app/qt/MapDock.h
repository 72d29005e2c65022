// The dockable map window: a layer chosen in a combo, the map, its legend, and what the tile under
// the pointer is. It follows the data after every change of the view's state.
#pragma once

#include <QDockWidget>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "mapview/MapScene.h"

class QComboBox;
class QLabel;
class QListWidget;

namespace tavrin {
class CGameDataMgr;
}

namespace tavrin::app {

class MapCanvas;

class MapDock final : public QDockWidget {
    Q_OBJECT

public:
    MapDock(CGameDataMgr& mgr, QWidget* parent);

    // The data may have changed: redraws the tiles that did (when shown; else once shown).
    void Refresh();
    // The records selected on a page; tiles standing on them are highlighted.
    void Highlight(uint32_t table, std::span<const uint32_t> records);

    QComboBox* Layers() const { return layers_; }
    QListWidget* Legend() const { return legend_; }
    MapCanvas* Canvas() const { return canvas_; }
    QString HoverText() const;
    const mapview::MapScene& Scene() const { return scene_; }

Q_SIGNALS:
    // A click on the map picked this record.
    void RecordPicked(uint32_t table, uint32_t record);

protected:
    // The map's background follows the palette.
    void changeEvent(QEvent* event) override;

private:
    void FillLayers();
    void FillLegend();
    void ShowHover(std::optional<uint32_t> tile);
    void ChooseLayer(int row);

    mapview::MapScene scene_;
    std::vector<mapview::MapLayer> layerRows_;
    QComboBox* layers_;
    MapCanvas* canvas_;
    QListWidget* legend_;
    QLabel* hover_;
    QLabel* note_;
    bool stale_ = true;
};

}  // namespace tavrin::app
