/*
 * The widget that shows the whole editor: each paint redraws everything from the model with
 * DrawUI. Left-button presses, drags and releases, and six editing keys, go to the Editor's
 * handlers. Input reaches the editor only while SetEditor has given it one; otherwise all input
 * falls through to QWidget. The editor is told the canvas size when it is attached, on each resize
 * and before each press, so its hit tests use the size that was drawn. Drags and releases go to
 * the editor only after a press that it accepted.
 */
#include "app/DesignerCanvas.h"

#include "editor/Editor.h"
#include "model/ScreenModel.h"
#include "render/DrawUI.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

DesignerCanvas::DesignerCanvas(ScreenModel &model, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
{
    setObjectName(QStringLiteral("Designer"));
    setFocusPolicy(Qt::StrongFocus);
    // Qt does not erase the background before paintEvent, so each paint must cover the whole
    // widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setToolTip(QStringLiteral("Drag elements to move them. Drag the blue handle to resize."));
}

void DesignerCanvas::SetEditor(Editor *editor)
{
    m_editor = editor;
    if (!m_editor)
        return;
    m_editor->SetCanvasSize(width(), height());
    // Lets the editor give the canvas keyboard focus when it asks for it.
    m_editor->FocusRequested = [this] { setFocus(Qt::MouseFocusReason); };
}

QString DesignerCanvas::KeyText(int qtKey)
{
    // Each handled key becomes one character, e.g. Qt::Key_Delete gives a one-character string
    // holding Editor::KeyDelete.
    char16_t code = 0;
    switch (qtKey) {
    case Qt::Key_Left:
        code = Editor::KeyLeft;
        break;
    case Qt::Key_Right:
        code = Editor::KeyRight;
        break;
    case Qt::Key_Up:
        code = Editor::KeyUp;
        break;
    case Qt::Key_Down:
        code = Editor::KeyDown;
        break;
    case Qt::Key_Backspace:
        code = Editor::KeyBackspace;
        break;
    case Qt::Key_Delete:
        code = Editor::KeyDelete;
        break;
    default:
        return QString();
    }
    return QString(QChar(code));
}

void DesignerCanvas::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    DrawUI(g, m_model, width(), height());
}

void DesignerCanvas::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_editor)
        m_editor->SetCanvasSize(width(), height());
}

void DesignerCanvas::mousePressEvent(QMouseEvent *event)
{
    if (!m_editor || event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint p = event->position().toPoint();
    // The size is refreshed right before the press is hit-tested.
    m_editor->SetCanvasSize(width(), height());
    // The editor's answer decides whether the drag and release that follow are routed to it.
    m_pressHandled = m_editor->Designer_MouseDown(p.x(), p.y());
    event->accept();
}

void DesignerCanvas::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_editor || !m_pressHandled || !(event->buttons() & Qt::LeftButton)) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    const QPoint p = event->position().toPoint();
    m_editor->Designer_MouseDrag(p.x(), p.y());
    event->accept();
}

void DesignerCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_editor || !m_pressHandled || event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // Cleared first, so a later release without a new handled press falls through to QWidget.
    m_pressHandled = false;
    const QPoint p = event->position().toPoint();
    m_editor->Designer_MouseUp(p.x(), p.y());
    event->accept();
}

void DesignerCanvas::keyPressEvent(QKeyEvent *event)
{
    const QString key = KeyText(event->key());
    if (!m_editor || key.isEmpty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The canvas owns these keys even when there is nothing to move or remove.
    m_editor->Designer_KeyDown(key);
    event->accept();
}
