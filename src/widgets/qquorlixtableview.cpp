#include "qquorlixtableview.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QStyledItemDelegate>

namespace {

// Fitting the columns to their contents lays out the text of up to a thousand
// rows per column, and a column repeats its texts (dates, accounts, empty
// amounts): the size of a plain text cell is kept per text and look, so that
// each text is laid out once. The sizes are the style's own.
class SizeCachingDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QVariant value = index.data(Qt::SizeHintRole);
        if (value.isValid())
            return qvariant_cast<QSize>(value);
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QWidget *widget = option.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        // Icons and check boxes are rare here: their cells are measured each time.
        if (opt.features & (QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasCheckIndicator))
            return style->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), widget);
        const QString key = opt.text + QChar(0) + opt.font.key() + QChar(0)
                            + QString::number(int(opt.features)) + QLatin1Char(',') + QString::number(int(opt.direction))
                            + QLatin1Char(',') + QString::number(opt.rect.width()) + QLatin1Char(',')
                            + QString::number(opt.rect.height()) + QLatin1Char(',')
                            + QString::number(opt.fontMetrics.height());
        if (style != m_style) {
            m_sizes.clear();
            m_style = style;
        }
        const auto found = m_sizes.constFind(key);
        if (found != m_sizes.constEnd())
            return *found;
        const QSize size = style->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), widget);
        if (m_sizes.size() >= 4096)
            m_sizes.clear();
        m_sizes.insert(key, size);
        return size;
    }

private:
    mutable QHash<QString, QSize> m_sizes;
    mutable const QStyle *m_style = nullptr;
};

} // namespace

QQuorlixTableView::QQuorlixTableView(QWidget *parent)
    : QTableView(parent)
{
    setItemDelegate(new SizeCachingDelegate(this));
}

bool QQuorlixTableView::hasRows() const { return model() && model()->rowCount(QModelIndex()) != 0; }

void QQuorlixTableView::keyPressEvent(QKeyEvent *event)
{
    // The row count is read after the first signal: its slot may fill or empty the model.
    switch (event->key()) {
    case Qt::Key_Backspace:
        Q_EMIT backspaceSignal();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Q_EMIT enterSignal();
        if (hasRows())
            Q_EMIT noemptyEnterSignal();
        break;
    case Qt::Key_Insert:
        if (event->modifiers() & Qt::ControlModifier) {
            Q_EMIT controlInsertSignal();
            if (hasRows())
                Q_EMIT noemptyControlInsertSignal();
        } else {
            Q_EMIT insertSignal();
            if (hasRows())
                Q_EMIT noemptyInsertSignal();
        }
        break;
    case Qt::Key_Delete:
        if (hasRows())
            Q_EMIT deleteSignal();
        break;
    case Qt::Key_F3:
        if (hasRows())
            Q_EMIT f3Signal();
        break;
    case Qt::Key_F9:
        Q_EMIT f9Signal();
        break;
    default:
        QTableView::keyPressEvent(event);
        return;
    }
    event->accept();
}
