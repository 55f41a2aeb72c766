/*
 * A modal dialog asks for the simple-table template's header position and its row and column
 * counts. The constructor shows the kept TemplateParameters from the program's table records.
 * Clicking a position button writes headerPlacement immediately. The counts are stored only by ok,
 * and only after both pass the 1 to 999 check. ok records Continue and accepts the dialog, while
 * reject records Cancel, so the outcome is kept in the shared parameters as well as being the
 * dialog's result.
 */
#include "assistants/table/table_template_dialog.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "assistants/common/assistant_values.h"
#include "assistants/common/spin_button.h"
#include "assistants/table/table_tags.h"
#include "assistants/table/table_windows.h"
#include "settings/program.h"
#include "settings/window_helpers.h"

namespace vt {

namespace {

// These are the same bounds, 999 and 1, that ok enforces.
constexpr SpinLimits TemplateLimits{999, 1};
const QString Title = QStringLiteral("Table Assistant");

QLineEdit* digitsBox(QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setFixedWidth(56);
  // Digits only; Tab, Backspace and Enter keep their usual work.
  box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), box));
  selectAllOnFocus(box);
  return box;
}

}  // namespace

TableTemplateDialog::TableTemplateDialog(Program& program, QWidget* owner)
    : QDialog(owner), m_program(program) {
  setObjectName(QStringLiteral("TableTemplateDialog"));
  setWindowTitle(Title);
  // With CustomizeWindowHint, only the title and the close button are shown, without minimise or
  // maximise buttons.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setModal(true);

  auto* title = new QLabel(QStringLiteral("Create a Template for a Simple Table"), this);
  QFont bold = title->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.15);
  title->setFont(bold);
  auto* note = new QLabel(QStringLiteral("Set the header position and the number of rows and "
                                         "columns.  Other information will be taken "
                                         "automatically from the Table Assistant tabbed dialog."),
                          this);
  note->setWordWrap(true);

  auto* positionFrame = new QGroupBox(QStringLiteral("Header Position"), this);
  headingPlacementRadioButton[0] = new QRadioButton(QStringLiteral("Headers at top of columns"), positionFrame);
  headingPlacementRadioButton[1] = new QRadioButton(QStringLiteral("Headers at left end of rows"), positionFrame);
  auto* positionLayout = new QVBoxLayout(positionFrame);
  positionLayout->addWidget(headingPlacementRadioButton[0]);
  positionLayout->addWidget(headingPlacementRadioButton[1]);
  positionLayout->addStretch(1);

  auto* sizeFrame = new QGroupBox(QStringLiteral("Table Dimensions"), this);
  numberOfColumnsEdit = digitsBox(sizeFrame);
  numberOfColumnsSpin = new SpinButton(numberOfColumnsEdit, TemplateLimits, sizeFrame);
  numberOfRowsEdit = digitsBox(sizeFrame);
  numberOfRowsSpin = new SpinButton(numberOfRowsEdit, TemplateLimits, sizeFrame);
  auto* sizeLayout = new QFormLayout(sizeFrame);
  sizeLayout->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
  sizeLayout->addRow(QStringLiteral("Number of columns"),
                     SpinButton::besideBox(numberOfColumnsEdit, numberOfColumnsSpin));
  sizeLayout->addRow(QStringLiteral("Number of rows"),
                     SpinButton::besideBox(numberOfRowsEdit, numberOfRowsSpin));

  okButton = new QPushButton(QStringLiteral("&OK"), this);
  cancelButton = new QPushButton(QStringLiteral("&Cancel"), this);
  okButton->setDefault(true);

  auto* frames = new QHBoxLayout;
  frames->addWidget(positionFrame);
  frames->addWidget(sizeFrame);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(okButton);
  buttons->addWidget(cancelButton);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title);
  layout->addWidget(note);
  layout->addLayout(frames);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // The note is fixed to the width of the two frames side by side, so its wrapped text does not
  // stretch the dialog.
  note->setFixedWidth(positionFrame->sizeHint().width() + sizeFrame->sizeHint().width() +
                      frames->spacing());

  // Shown: the kept values, at least 1, and the header position ("COL" when not chosen yet).
  const TemplateParameters& p = tableRecordsOf(m_program).templateParameters;
  numberOfColumnsEdit->setText(QString::number(std::max<int>(p.templateColumns, 1)));
  numberOfRowsEdit->setText(QString::number(std::max<int>(p.templateRows, 1)));
  headingPlacementRadioButton[p.headerPlacement == QLatin1String("ROW") ? 1 : 0]->setChecked(true);

  // The position is saved as soon as it is clicked, so it stays chosen even if the dialog is then
  // cancelled.
  connect(headingPlacementRadioButton[0], &QRadioButton::clicked, this,
          [this] { tableRecordsOf(m_program).templateParameters.headerPlacement = QStringLiteral("COL"); });
  connect(headingPlacementRadioButton[1], &QRadioButton::clicked, this,
          [this] { tableRecordsOf(m_program).templateParameters.headerPlacement = QStringLiteral("ROW"); });
  connect(okButton, &QPushButton::clicked, this, &TableTemplateDialog::ok);
  connect(cancelButton, &QPushButton::clicked, this, &TableTemplateDialog::reject);
}

void TableTemplateDialog::showEvent(QShowEvent* event) {
  // The dialog is centred only on its first show. Later shows keep wherever it was left.
  if (!m_placed) {
    m_placed = true;
    centerOnScreen(this);
  }
  QDialog::showEvent(event);
}

void TableTemplateDialog::ok() {
  // A size out of range is refused, and its box gets the focus back.
  auto inRange = [this](QLineEdit* box, const QString& message) {
    const int value = readNumber(box->text());
    if (value >= 1 && value <= 999) return true;
    m_program.prompter().message(message, Title, MsgIcon::Exclamation, MsgButtons::OK);
    box->setFocus();
    return false;
  };
  // Columns are checked first. If they fail, rows are not checked, so only one message appears and
  // one box gets the focus.
  if (!inRange(numberOfColumnsEdit,
               QStringLiteral("Number of columns must be in the range 1 to 999.")) ||
      !inRange(numberOfRowsEdit, QStringLiteral("Number of rows must be in the range 1 to 999.")))
    return;
  // Both values have passed the range check, so 999 at most fits safely in the qint16 fields
  // below.
  const int columns = readNumber(numberOfColumnsEdit->text());
  const int rows = readNumber(numberOfRowsEdit->text());
  TemplateParameters& p = tableRecordsOf(m_program).templateParameters;
  p.templateColumns = qint16(columns);
  p.templateRows = qint16(rows);
  // The position is read from the button rather than from the clicked value, so a default checked
  // button that was never clicked still stores "COL".
  p.headerPlacement = headingPlacementRadioButton[1]->isChecked() ? QStringLiteral("ROW")
                                                          : QStringLiteral("COL");
  // The outcome is stored before accept closes the dialog.
  p.templateOutcome = DialogOutcome::Continue;
  accept();
}

void TableTemplateDialog::reject() {
  // The counts and position already stored are left alone; only the outcome changes to Cancel.
  tableRecordsOf(m_program).templateParameters.templateOutcome = DialogOutcome::Cancel;
  QDialog::reject();
}

}  // namespace vt
