#include "reports/TCaixasConsulta.h"

#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TBaseDadosPadrao.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNForm.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"

#include <QKeyEvent>
#include <QRegularExpressionValidator>

using namespace Qt::StringLiterals;

TCaixasConsulta::TCaixasConsulta(TPNForm *pTela)
    : QObject(pTela)
    , FTela(pTela)
{
}

int TCaixasConsulta::Chave(const TPNButtonEdit *pEdit)
{
    bool numero = false;
    const int chave = pEdit->text().trimmed().toInt(&numero);
    return numero && chave > 0 ? chave : 0;
}

void TCaixasConsulta::Registrar(
    TPNButtonEdit *pEdit, TPNLabel *pRotulo, std::function<int()> pPesquisar, TDescricao pDescricao)
{
    TCaixa caixa;
    caixa.Edit = pEdit;
    caixa.Rotulo = pRotulo;
    caixa.Pesquisar = std::move(pPesquisar);
    caixa.Descricao = std::move(pDescricao);
    FCaixas.append(std::move(caixa));
    // Only digits, typed or pasted: the validator stands in for the numeric key filter and, unlike
    // a key filter, also holds for the clipboard keys and the edit's context menu.
    pEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), pEdit));
    pEdit->OnButtonClick = [this](QObject *Sender) {
        ExecutarProtegido(FTela, [this, Sender] { Pesquisar(static_cast<TPNButtonEdit *>(Sender)); });
    };
    pEdit->OnExit = [this](QObject *Sender) { MostrarDescricao(static_cast<TPNButtonEdit *>(Sender)); };
    pEdit->installEventFilter(this);
    pRotulo->clear();
}

const TCaixasConsulta::TCaixa *TCaixasConsulta::Caixa(const QObject *pEdit) const
{
    for (const TCaixa &caixa : FCaixas)
        if (caixa.Edit == pEdit)
            return &caixa;
    return nullptr;
}

TCaixasConsulta::TCaixa &TCaixasConsulta::CaixaRegistrada(const QObject *pEdit)
{
    for (TCaixa &caixa : FCaixas)
        if (caixa.Edit == pEdit)
            return caixa;
    throw TExceptionErroInterno(u"Caixa de consulta não registrada: %1"_s.arg(pEdit->objectName()));
}

void TCaixasConsulta::DefinirCondicao(TPNButtonEdit *pEdit, std::function<QString()> pCondicao)
{
    CaixaRegistrada(pEdit).Condicao = std::move(pCondicao);
}

void TCaixasConsulta::AoMostrar(TPNButtonEdit *pEdit, std::function<void()> pPasso)
{
    CaixaRegistrada(pEdit).AposMostrar = std::move(pPasso);
}

void TCaixasConsulta::DefinirDescricao(TPNButtonEdit *pEdit, TDescricao pDescricao)
{
    CaixaRegistrada(pEdit).Descricao = std::move(pDescricao);
}

void TCaixasConsulta::Pesquisar(TPNButtonEdit *pEdit)
{
    const TCaixa *caixa = Caixa(pEdit);
    if (!caixa || !pEdit->isEnabled())
        return;
    const int escolhido = caixa->Pesquisar();
    if (escolhido == 0)
        return;
    TPN_Interface::SetValue(pEdit, Variant(escolhido));
    if (pEdit->hasFocus())
        MoverFocoAdiante(FTela);
    else
        MostrarDescricao(pEdit);
}

void TCaixasConsulta::MostrarDescricao(TPNButtonEdit *pEdit)
{
    const TCaixa *caixa = Caixa(pEdit);
    if (!caixa)
        return;
    const int chave = Chave(pEdit);
    const TDescricao &d = caixa->Descricao;
    const Variant descricao = chave == 0 ? Variant()
                                         : TBaseDadosPadrao::BD()->GetLookup(Variant(chave), d.Chave,
                                             d.Tabela, d.Campo, caixa->Condicao ? caixa->Condicao() : d.Condicao,
                                             nullptr, d.Cache);
    if (descricao.IsNullOrEmpty()) {
        pEdit->clear();
        caixa->Rotulo->clear();
    } else
        caixa->Rotulo->setText(descricao.AsString());
    if (caixa->AposMostrar)
        caixa->AposMostrar();
}

void TCaixasConsulta::Limpar()
{
    for (const TCaixa &caixa : FCaixas) {
        caixa.Edit->clear();
        caixa.Rotulo->clear();
    }
}

bool TCaixasConsulta::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pEvento->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(pEvento)->key() == Qt::Key_F5
        && Caixa(pObjeto)) {
        ExecutarProtegido(FTela, [this, pObjeto] { Pesquisar(static_cast<TPNButtonEdit *>(pObjeto)); });
        return true;
    }
    return QObject::eventFilter(pObjeto, pEvento);
}
