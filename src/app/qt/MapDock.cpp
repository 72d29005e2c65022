/*
 * Puts the map canvas beside a layer combo, a legend and a hover line, and keeps them in step with
 * one scene. A new layer, new data or a new highlight goes to the scene first, which returns the
 * area of tiles that changed, and the canvas then repaints that area. A Refresh on a hidden dock
 * only sets stale_, and the work is done when the dock becomes visible.
 */
#include "app/qt/MapDock.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QSplitter>
#include <QVBoxLayout>

#include "app/qt/MapCanvas.h"
#include "app/qt/MapTexts.h"
#include "database/GameDataMgr.h"
#include "database/TableId.h"
#include "ui/qt/QtUiText.h"
#include "ui/qt/QtUtf16.h"

namespace tavrin::app {

namespace {

struct LayerName {
    mapview::LayerKind kind;
    UiText name;
};
// These take the first rows of the combo in this order; the value columns follow.
constexpr LayerName kLayerNames[] = {
    {mapview::LayerKind::District, kMapDistrictLayer},
    {mapview::LayerKind::Province, kMapProvinceLayer},
    {mapview::LayerKind::Region, kMapRegionLayer},
    {mapview::LayerKind::Force, kMapForceLayer},
};

constexpr int kSwatch = 14;

QIcon Swatch(mapview::Rgb colour) {
    QPixmap pixmap(kSwatch, kSwatch);
    pixmap.fill(QColor(mapview::Red(colour), mapview::Green(colour), mapview::Blue(colour)));
    return QIcon(pixmap);
}

}  // namespace

// The canvas takes a reference to scene_, so scene_ has to stay declared before canvas_.
MapDock::MapDock(CGameDataMgr& mgr, QWidget* parent)
    : QDockWidget(Tr(kMapCaption), parent),
      scene_(mgr),
      layers_(new QComboBox),
      canvas_(new MapCanvas(scene_, nullptr)),
      legend_(new QListWidget),
      hover_(new QLabel),
      note_(new QLabel) {
    setObjectName(QStringLiteral("map"));
    auto* body = new QWidget;
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(Tr(kMapLayerLabel)));
    top->addWidget(layers_);
    top->addStretch(1);
    auto* split = new QSplitter(Qt::Horizontal);
    split->addWidget(canvas_);
    split->addWidget(legend_);
    split->setStretchFactor(0, 1);
    legend_->setMinimumWidth(160);
    legend_->setIconSize(QSize(kSwatch, kSwatch));
    note_->setWordWrap(true);
    note_->hide();
    auto* column = new QVBoxLayout(body);
    column->addLayout(top);
    column->addWidget(note_);
    column->addWidget(split, 1);
    column->addWidget(hover_);
    // The widgets were made without parents; the layouts and the splitter put them under body, and
    // the dock takes body here, so Qt deletes them all.
    setWidget(body);
    // Filled before the signals are connected: the first item added becomes the current one and
    // would otherwise call ChooseLayer during construction.
    FillLayers();

    connect(layers_, &QComboBox::currentIndexChanged, this, &MapDock::ChooseLayer);
    connect(canvas_, &MapCanvas::TileHovered, this, &MapDock::ShowHover);
    connect(canvas_, &MapCanvas::TileClicked, this, [this](uint32_t tile) {
        const mapview::MapPick pick = scene_.PickAt(tile);
        Q_EMIT RecordPicked(pick.table, pick.record);
    });
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        // stale_ starts as true, so the first showing loads the map as well.
        if (visible && stale_) Refresh();
    });
}

void MapDock::FillLayers() {
    layerRows_.clear();
    layers_->clear();
    for (const LayerName& layer : kLayerNames) {
        // layerRows_ and the combo grow together, because ChooseLayer uses the combo's row as the
        // index. With four named layers, row 5 is the second value column.
        layerRows_.push_back({layer.kind, 0});
        layers_->addItem(Tr(layer.name));
    }
    for (const mapview::HeatColumn& column : mapview::HeatColumns()) {
        layerRows_.push_back({mapview::LayerKind::Column, column.field});
        layers_->addItem(Tr(kMapColumnLayer).arg(ToQString(column.caption)));
    }
}

void MapDock::ChooseLayer(int row) {
    // The combo reports row -1 when it has no current item, as after clear.
    if (row < 0 || static_cast<size_t>(row) >= layerRows_.size()) return;
    const mapview::Area changed = scene_.SetLayer(layerRows_[static_cast<size_t>(row)]);
    canvas_->SceneChanged(changed, false);
    FillLegend();
}

void MapDock::Refresh() {
    if (isHidden()) {
        stale_ = true;
        return;
    }
    stale_ = false;
    bool marksChanged = false;
    const mapview::Area changed = scene_.Refresh(&marksChanged);
    canvas_->SceneChanged(changed, marksChanged);
    // Unchanged tiles keep their legend, but an empty one is filled even if the scene reports no
    // change.
    if (!changed.Empty() || legend_->count() == 0) FillLegend();
    note_->setText(Tr(kMapNoTiles));
    note_->setVisible(!scene_.HasTiles());
}

void MapDock::Highlight(uint32_t table, std::span<const uint32_t> records) {
    if (isHidden()) return;
    canvas_->SceneChanged(scene_.Highlight(table, records), false);
}

void MapDock::FillLegend() {
    legend_->clear();
    const mapview::MapLegend& legend = scene_.Colouring().legend;
    // A heat scale needs just two entries, its lowest and highest value with the colours at the
    // two ends; other layers list one entry per record.
    if (legend.heat) {
        legend_->addItem(new QListWidgetItem(Swatch(mapview::HeatStops().front()), Tr(kMapHeatMinimum).arg(legend.heat->min)));
        legend_->addItem(new QListWidgetItem(Swatch(mapview::HeatStops().back()), Tr(kMapHeatMaximum).arg(legend.heat->max)));
        return;
    }
    for (const mapview::LegendEntry& entry : legend.entries) {
        // The number goes in before the name, so a percent sign in a name cannot be taken for a
        // placeholder.
        const QString text = entry.record == mapview::kNoRecord
                                 ? Tr(kMapNoRecord)
                                 : QStringLiteral("%1 %2").arg(entry.record).arg(ToQString(entry.name));
        legend_->addItem(new QListWidgetItem(Swatch(entry.colour), text));
    }
}

void MapDock::ShowHover(std::optional<uint32_t> tile) {
    if (!tile) {
        hover_->clear();
        return;
    }
    const mapview::TileFacts facts = scene_.FactsAt(*tile);
    // The four names go in with a single arg call, which fills %3 to %6 in one pass; chained calls
    // would also replace a "%5" that came in with a name.
    hover_->setText(Tr(kMapHover)
                        .arg(facts.x)
                        .arg(facts.y)
                        .arg(ToQString(facts.district), ToQString(facts.province), ToQString(facts.base),
                             ToQString(facts.building)));
}

QString MapDock::HoverText() const { return hover_->text(); }

void MapDock::changeEvent(QEvent* event) {
    // The background colour is part of the rendered pixels, so a new palette needs a new render.
    // Passing true repaints the whole widget, including the space around the map.
    if (event->type() == QEvent::PaletteChange) {
        canvas_->SceneChanged({0, 0, int32_t(kMapWidth), int32_t(kMapHeight)}, true);
    }
    QDockWidget::changeEvent(event);
}

}  // namespace tavrin::app
