#include "widgets/TPNLimiteTexto.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

const QString kNome = QStringLiteral("PNLimiteTexto");

// Typed, pasted and dropped text ends where the box's cursor is once it is in; the box's
// textChanged, which comes when the change is complete, is where the excess is cut from just
// before the cursor, within what the document says changed (a range that may take in the whole
// paragraph). Text set by code leaves the cursor elsewhere, and its end is cut. The cut joins
// the change's own undo step, and the cursor stays after what was kept.
class TLimiteTexto : public QObject {
public:
    explicit TLimiteTexto(QPlainTextEdit &pMemo)
        : QObject(&pMemo)
        , FMemo(pMemo)
    {
        setObjectName(kNome);
        connect(pMemo.document(), &QTextDocument::contentsChange, this,
            [this](int pPosicao, int, int pInseridos) {
                FInicioDaMudanca = pPosicao;
                FFimDaMudanca = pPosicao + pInseridos;
            });
        connect(&pMemo, &QPlainTextEdit::textChanged, this, &TLimiteTexto::Cortar);
    }

    static TLimiteTexto *De(const QPlainTextEdit &pMemo)
    {
        return pMemo.findChild<TLimiteTexto *>(kNome, Qt::FindDirectChildrenOnly);
    }

    void Cortar()
    {
        QTextDocument &documento = *FMemo.document();
        const int tamanho = documento.characterCount() - 1; // the last paragraph's end is no text
        const int excesso = tamanho - FMaximo;
        if (FMaximo <= 0 || excesso <= 0)
            return;
        const int cursor = FMemo.textCursor().position();
        const bool antesDoCursor = cursor - excesso >= FInicioDaMudanca && cursor <= FFimDaMudanca;
        QTextCursor corte(&documento);
        corte.setPosition(antesDoCursor ? cursor - excesso : FMaximo);
        corte.setPosition(antesDoCursor ? cursor : tamanho, QTextCursor::KeepAnchor);
        corte.joinPreviousEditBlock();
        corte.removeSelectedText();
        corte.endEditBlock();
    }

    int FMaximo = 0;

private:
    QPlainTextEdit &FMemo;
    int FInicioDaMudanca = 0;
    int FFimDaMudanca = 0;
};

} // namespace

void LimitarTexto(QPlainTextEdit &pMemo, int pMaximo)
{
    TLimiteTexto *limite = TLimiteTexto::De(pMemo);
    if (!limite)
        limite = new TLimiteTexto(pMemo);
    limite->FMaximo = pMaximo;
    limite->Cortar();
}

int LimiteTexto(const QPlainTextEdit &pMemo)
{
    const TLimiteTexto *limite = TLimiteTexto::De(pMemo);
    return limite ? std::max(limite->FMaximo, 0) : 0;
}
