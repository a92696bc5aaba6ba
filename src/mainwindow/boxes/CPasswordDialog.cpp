/*
 * Asks for a password in one vertical layout: the label, the hidden field, a box that shows the
 * text, a refusal line kept hidden at first, and Ok and Cancel. Ok goes through the overridden
 * accept, which puts the typed text to the prompt's rule. If the rule finds no fault the dialog
 * closes as accepted; otherwise it states the rule and stays open.
 */
#include "mainwindow/boxes/CPasswordDialog.h"

#include "style/ObjPalette.h"
#include "style/ThemeSources.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Wide enough for the refusal's rule in a few lines.
constexpr int MinimumWidth = 380;

} // namespace

CPasswordDialog::CPasswordDialog(QWidget* parent, const SPasswordPrompt& prompt)
    : QDialog(parent)
    , m_prompt(prompt)
{
    setWindowTitle(prompt.title);
    setMinimumWidth(MinimumWidth);
    auto* layout = new QVBoxLayout(this);

    // The label names the network, whose name came from the module.
    m_label = new QLabel(prompt.label, this);
    m_label->setObjectName(QStringLiteral("lblPasswordPrompt"));
    // Plain text, so a network name is shown literally and is never read as markup.
    m_label->setTextFormat(Qt::PlainText);
    m_label->setWordWrap(true);
    layout->addWidget(m_label);

    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("edtPassword"));
    m_password->setEchoMode(QLineEdit::Password);
    layout->addWidget(m_password);

    m_show = new QCheckBox(tr("Show password"), this);
    m_show->setObjectName(QStringLiteral("chbxShowPassword"));
    // Only changes how the field is displayed; the text stays the same.
    connect(m_show, &QCheckBox::toggled, this,
            [this](bool shown) { m_password->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password); });
    layout->addWidget(m_show);

    m_refusal = new QLabel(this);
    m_refusal->setObjectName(QStringLiteral("lblPasswordRefusal"));
    m_refusal->setTextFormat(Qt::PlainText);
    m_refusal->setWordWrap(true);
    // The colour of the window's other alerts.
    ObjPalette::setLabelColor(m_refusal, Theme::color(0));
    // Hidden until the first refusal; refusalText returns empty while it is hidden.
    m_refusal->hide();
    layout->addWidget(m_refusal);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CPasswordDialog::accept);
    // Cancel closes at once and does not consult the rule.
    connect(buttons, &QDialogButtonBox::rejected, this, &CPasswordDialog::reject);
    layout->addWidget(buttons);
    m_password->setFocus();
}

QString CPasswordDialog::labelText() const
{
    return m_label->text();
}

QString CPasswordDialog::password() const
{
    return m_password->text();
}

QString CPasswordDialog::refusalText() const
{
    return m_refusal->isHidden() ? QString() : m_refusal->text();
}

void CPasswordDialog::accept()
{
    // Without a rule every text is taken, an empty one too.
    const QString refused = m_prompt.refusal ? m_prompt.refusal(m_password->text()) : QString();
    if (refused.isEmpty()) {
        QDialog::accept();
        return;
    }
    // A later refusal replaces the earlier text and does not add to it.
    m_refusal->setText(refused);
    m_refusal->show();
    // Grown to the rule's lines, the field and its text where they were.
    adjustSize();
    // The focus goes back to the field so the user can correct the text at once.
    m_password->setFocus();
}
