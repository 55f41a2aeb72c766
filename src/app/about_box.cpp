/*
 * Builds the About dialog and hands it to the program's prompter to run modally. It shows a top
 * row with the logo beside a column holding the enlarged product name and the program's full
 * version, and below that a right-aligned Continue button. The dialog lives on the stack, so it
 * and its child widgets are destroyed when showAboutBox returns.
 */
#include "app/about_box.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "settings/program.h"
#include "settings/program_info.h"
#include "settings/window_helpers.h"

namespace vt {

void showAboutBox(Program& program, QWidget* parent) {
  QDialog box(parent);
  box.setObjectName(QStringLiteral("frmAbout"));
  box.setWindowTitle(QStringLiteral("About ") + QString::fromLatin1(ProductName));
  auto* layout = new QVBoxLayout(&box);
  auto* top = new QHBoxLayout;
  auto* logo = new QLabel(&box);
  logo->setPixmap(QPixmap(QStringLiteral(":/veltrane.png")));
  top->addWidget(logo, 0, Qt::AlignTop);
  auto* text = new QVBoxLayout;
  auto* name = new QLabel(QString::fromLatin1(ProductName), &box);
  name->setObjectName(QStringLiteral("lblProductName"));
  QFont f = name->font();
  // Scales the label's own size, so 9 pt becomes 14.4 pt.
  f.setPointSizeF(f.pointSizeF() * 1.6);
  f.setBold(true);
  name->setFont(f);
  auto* version = new QLabel(program.fullVersion, &box);
  version->setObjectName(QStringLiteral("lblVersion"));
  text->addWidget(name);
  text->addWidget(version);
  text->addStretch(1);
  top->addLayout(text, 1);
  layout->addLayout(top);
  auto* ok = new QPushButton(QStringLiteral("&Continue"), &box);
  ok->setObjectName(QStringLiteral("cmdContinue"));
  ok->setDefault(true);
  // As the default button, Continue also answers Enter, which accepts the dialog.
  QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok);
  layout->addLayout(buttons);
  box.resize(340, 150);
  centerOnScreen(&box);
  program.prompter().runModal(box);
}

}  // namespace vt
