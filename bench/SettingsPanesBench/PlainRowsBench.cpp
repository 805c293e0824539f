/*
 * Times the whole life of a form in each iteration, from creating its widgets to painting them
 * into an image and destroying them.
 */
#include "bench/SettingsPanesBench/PlainRows.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QImage>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>

#include "orvu_Calendar/Settings/SettingsWindow.h"

namespace orvu::bench {

void BM_PlainRows(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        QWidget form;
        form.setFixedWidth(SettingsWindow::kContentWidth);
        // The form owns the layout and, through it, every label and edit, so all go with it.
        auto* layout = new QFormLayout(&form);
        for (int row = 0; row < rows; ++row)
            layout->addRow(new QLabel(QStringLiteral("Row %1").arg(row)),
                           new QLineEdit(QStringLiteral("Value %1").arg(row)));
        // The width is fixed, so this settles only the height, which sizes the image below.
        form.adjustSize();
        QImage image(form.size(), QImage::Format_ARGB32_Premultiplied);
        form.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

}  // namespace orvu::bench
