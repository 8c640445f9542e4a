/*
 * Builds the single editor window. It creates a model, a platform and an Editor working on both,
 * then a canvas filling the window, with a label and a sampled-colour field placed over it. The
 * platform is the caller's if one is passed, else a QtPlatform owned by the window. The model
 * reports repaints, title changes and sampled-colour changes through callbacks set here. The
 * destructor clears those callbacks and detaches the editor. Open centres and shows the window
 * once, then runs Event_Opening to add a first Label and a status line; later calls only bring it
 * forward.
 */
#include "app/MainWindow.h"

#include "app/DesignerCanvas.h"
#include "editor/Editor.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QScreen>

MainWindow::MainWindow(Platform *platform, QWidget *parent)
    : QWidget(parent)
    , m_ownPlatform(platform ? nullptr : std::make_unique<QtPlatform>(this))
    , m_platform(platform ? platform : m_ownPlatform.get())
    , m_editor(std::make_unique<Editor>(m_model, *m_platform))
{
    setWindowTitle(ScreenModel::DefaultTitle);
    resize(OpeningWidth, OpeningHeight);
    setMinimumSize(MinimumWidth, MinimumHeight);
    setMaximumSize(32000, 32000);
    setAutoFillBackground(true);
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, QColor::fromRgb(0x20242B));
    setPalette(windowPalette);

    // The canvas is created before the label and the field, so those later siblings are stacked
    // above it.
    m_designer = new DesignerCanvas(m_model, this);
    m_designer->setGeometry(0, 0, OpeningWidth, OpeningHeight);
    m_designer->SetEditor(m_editor.get());

    // Fixed geometry over the third toolbar row; resizeEvent does not move it.
    m_sampledColorLabel = new QLabel(QStringLiteral("Untitled"), this);
    m_sampledColorLabel->setObjectName(QStringLiteral("SampledColorLabel"));
    m_sampledColorLabel->setGeometry(300, 116, 112, 22);
    m_sampledColorLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_sampledColorLabel->setTextInteractionFlags(Qt::NoTextInteraction);
    m_sampledColorLabel->setFocusPolicy(Qt::NoFocus);
    QPalette labelPalette = m_sampledColorLabel->palette();
    labelPalette.setColor(QPalette::WindowText, QColor::fromRgb(0xFFFFFF));
    m_sampledColorLabel->setPalette(labelPalette);

    m_sampledColorField = new QLineEdit(this);
    m_sampledColorField->setObjectName(QStringLiteral("SampledColorField"));
    m_sampledColorField->setGeometry(416, 112, 110, 26);
    // Five characters hold any decimal value up to 65535.
    m_sampledColorField->setMaxLength(5);
    m_sampledColorField->setToolTip(QStringLiteral(
        "RGB565 decimal color sampled from the 320x480 screen preview. Select and copy this value."));
    QPalette fieldPalette = m_sampledColorField->palette();
    fieldPalette.setColor(QPalette::Base, QColor::fromRgb(0x171B21));
    fieldPalette.setColor(QPalette::Text, QColor::fromRgb(0xFFFFFF));
    m_sampledColorField->setPalette(fieldPalette);
    // The style's own frame is a shade off the dark fill and cannot be seen;
    // the field gets the chrome's outline colour instead.
    m_sampledColorField->setStyleSheet(QStringLiteral(
        "QLineEdit { border: 1px solid #68717E; background-color: #171B21; color: #FFFFFF; }"));

    // Tab moves focus from the canvas to the field.
    setTabOrder(m_designer, m_sampledColorField);

    // These callbacks capture this, so the destructor clears them.
    m_model.RepaintRequested = [this] { m_designer->update(); };
    m_model.TitleChanged = [this](const QString &title) { setWindowTitle(title); };
    m_model.SampledColorFieldChanged = [this](const QString &text) {
        m_sampledColorField->setText(text);
    };
}

MainWindow::~MainWindow()
{
    // Members go before QWidget deletes the child canvas. Detaching the editor first keeps late
    // canvas events from reaching a destroyed editor.
    m_designer->SetEditor(nullptr);
    m_model.RepaintRequested = nullptr;
    m_model.TitleChanged = nullptr;
    m_model.SampledColorFieldChanged = nullptr;
}

void MainWindow::Open()
{
    if (m_opened) {
        show();
        raise();
        activateWindow();
        return;
    }
    m_opened = true;
    // With no primary screen, the window keeps its default position.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // Centres a rectangle of the window's own size on the screen's free area.
        QRect frame(QPoint(), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    show();
    Event_Opening();
}

void MainWindow::Event_Opening()
{
    // The first element is a Label, selected at index 0.
    m_model.EnsureModel();
    m_model.AddElement(QStringLiteral("Label"), *m_platform);
    m_model.Selected = 0;
    // The field starts with the model's current sampled value.
    m_sampledColorField->setText(m_model.SampledColorValue);
    m_model.UpdateStatus(
        QStringLiteral("Ready. New controls are on row 2; Background BMP and Sample Color are on row 3."));
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The canvas fills the window; the label and the field stay where they are.
    m_designer->setGeometry(rect());
}
