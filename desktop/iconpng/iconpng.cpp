// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// korvane-iconpng SVG SIZE PNG: renders the SVG icon into a SIZE x SIZE PNG with a
// transparent background. Run at build time for the icon theme's fixed sizes.
// korvane-iconpng SVG SIZE,SIZE,... ICO: the same renderings, one for each size, in a
// Windows icon file (each image kept as PNG, as Windows reads them since Vista), for the
// programs' icon on Windows.
#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <QSvgRenderer>
#include <algorithm>
#include <iostream>
#include <vector>

namespace {

QImage Render(QSvgRenderer& svg, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    painter.end();
    return image;
}

// An icon file: a header, a sixteen-byte entry for each image, then the images. A
// width or height of 256 is written as 0.
bool WriteIco(const std::vector<QImage>& images, const QString& path) {
    std::vector<QByteArray> pngs;
    for (const QImage& image : images) {
        QByteArray png;
        QBuffer buffer(&png);
        if (!image.save(&buffer, "PNG")) {
            return false;
        }
        pngs.push_back(png);
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    const auto count = static_cast<quint16>(images.size());
    out << quint16(0) << quint16(1) << count;
    quint32 offset = 6 + 16 * count;
    for (std::size_t i = 0; i < images.size(); ++i) {
        const auto side = static_cast<quint8>(images[i].width() >= 256 ? 0 : images[i].width());
        const auto bytes = static_cast<quint32>(pngs[i].size());
        out << side << side << quint8(0) << quint8(0) << quint16(1) << quint16(32) << bytes
            << offset;
        offset += bytes;
    }
    for (const QByteArray& png : pngs) {
        out.writeRawData(png.constData(), static_cast<int>(png.size()));
    }
    return out.status() == QDataStream::Ok && file.flush();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: korvane-iconpng SVG SIZE PNG\n"
                     "       korvane-iconpng SVG SIZE,SIZE,... ICO\n";
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    const QString output = QString::fromLocal8Bit(argv[3]);
    const bool ico = output.endsWith(".ico", Qt::CaseInsensitive);
    std::vector<int> sizes;
    for (const QString& item : QString::fromLocal8Bit(argv[2]).split(',')) {
        bool isNumber = false;
        const int size = item.toInt(&isNumber);
        sizes.push_back(isNumber && size > 0 && (!ico || size <= 256) ? size : 0);
    }
    if (!svg.isValid() || (sizes.size() > 1 && !ico) ||
        std::find(sizes.begin(), sizes.end(), 0) != sizes.end()) {
        std::cerr << "korvane-iconpng: cannot render " << argv[1] << " at " << argv[2] << '\n';
        return 1;
    }
    std::vector<QImage> images;
    for (const int size : sizes) {
        images.push_back(Render(svg, size));
    }
    if (ico ? !WriteIco(images, output) : !images.front().save(output, "PNG")) {
        std::cerr << "korvane-iconpng: cannot write " << argv[3] << '\n';
        return 1;
    }
    return 0;
}
