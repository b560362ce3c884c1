#include "widgets/TPNAlinhamento.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace {

const char *const kNomeSeguidor = "PNAlinhamento";

// Kept as a child of the aligned control; it watches the parent's resizes.
class TSeguidorDoPai : public QObject {
public:
    TSeguidorDoPai(QWidget *pControle, TAlign pAlign, const QMargins &pMargens)
        : QObject(pControle)
        , FControle(pControle)
        , FPai(pControle->parentWidget())
        , FAlign(pAlign)
        , FMargens(pMargens)
    {
        setObjectName(QString::fromLatin1(kNomeSeguidor));
        if (FPai)
            FPai->installEventFilter(this);
    }
    ~TSeguidorDoPai() override
    {
        if (FPai)
            FPai->removeEventFilter(this);
    }

    TAlign Align() const { return FAlign; }

    void Aplicar() const
    {
        if (!FPai || FControle->parentWidget() != FPai)
            return;
        const QRect area = FPai->rect().marginsRemoved(FMargens);
        QRect alvo = area;
        switch (FAlign) {
        case TAlign::alTop:
            alvo.setHeight(FControle->height());
            break;
        case TAlign::alBottom:
            alvo.setTop(area.bottom() + 1 - FControle->height());
            break;
        case TAlign::alLeft:
            alvo.setWidth(FControle->width());
            break;
        case TAlign::alRight:
            alvo.setLeft(area.right() + 1 - FControle->width());
            break;
        default:
            break;
        }
        FControle->setGeometry(alvo);
    }

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override
    {
        if (pObjeto == FPai && pEvento->type() == QEvent::Resize)
            Aplicar();
        return false;
    }

private:
    QWidget *FControle;
    QPointer<QWidget> FPai;
    TAlign FAlign;
    QMargins FMargens;
};

TSeguidorDoPai *SeguidorDe(const QWidget *pControle)
{
    for (QObject *filho : pControle->children())
        if (filho->objectName() == QLatin1String(kNomeSeguidor))
            return static_cast<TSeguidorDoPai *>(filho);
    return nullptr;
}

} // namespace

void Alinhar(QWidget *pControle, TAlign pAlign, const QMargins &pMargens)
{
    if (!pControle)
        return;
    delete SeguidorDe(pControle);
    if (pAlign == TAlign::alNone || pAlign == TAlign::alCustom)
        return;
    (new TSeguidorDoPai(pControle, pAlign, pMargens))->Aplicar();
}

TAlign AlinhamentoDe(const QWidget *pControle)
{
    const TSeguidorDoPai *seguidor = pControle ? SeguidorDe(pControle) : nullptr;
    return seguidor ? seguidor->Align() : TAlign::alNone;
}
