#pragma once

#include <QList>
#include <QWidget>

// Tiles of one width in rows: as many columns as fit tiles of at least minTileWidth, at most
// maxColumns and at most one per child; each row as tall as its tallest tile.
class ResponsiveTileGrid : public QWidget {
    Q_OBJECT

public:
    struct Metrics {
        int columns = 0;
        double tileWidth = 0;
        int rows = 0;
    };

    // The grid takes the children.
    ResponsiveTileGrid(QList<QWidget *> children, double minTileWidth, double spacing = 12,
                       double runSpacing = 12, int maxColumns = 4, QWidget *parent = nullptr);

    static Metrics metrics(double width, int childCount, double minTileWidth, double spacing,
                           int maxColumns);

    Metrics currentMetrics() const;
    const QList<QWidget *> &tiles() const { return tiles_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    // Heights of each row at the given width.
    QList<int> rowHeights(const Metrics &grid) const;
    void arrange();

    QList<QWidget *> tiles_;
    double minTileWidth_;
    double spacing_;
    double runSpacing_;
    int maxColumns_;
};
