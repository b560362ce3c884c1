#include "customers/TAutorizacaoEdicao.h"

#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "customers/TCad_Autorizacao.h"
#include "data/TAbsDtSet.h"
#include "data/TOtr_Functions.h"
#include "data/TPN_Anexo.h"
#include "data/dataset/TDataSet.h"
#include "widgets/TPNControles.h"
#include "ui_vcl/dialogs/TDialogoArquivo.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"

#include <QKeyEvent>

using namespace Qt::StringLiterals;

namespace {

const QString kSemAnexo = u"Não há anexo!"_s;

} // namespace

TAutorizacaoEdicao::TAutorizacaoEdicao(
    TCad_Autorizacao &pRegistro, const TControlesAutorizacao &pControles, QWidget *pScreen)
    : QObject(pScreen)
    , FCad_Autorizacao(pRegistro)
    , FControles(pControles)
    , FTela(pScreen)
{
    TAbsDtSrc *fonte = FCad_Autorizacao.DataSource();
    FControles.Operacao->clear();
    FControles.Operacao->addItems(TCad_Autorizacao::TextosOperacao());
    const std::pair<QString, QObject *> campos[] = {
        { u"OPERACAO"_s, FControles.Operacao },
        { u"SERVICO_REALIZADO"_s, FControles.Servico },
        { u"DATA_HORA"_s, FControles.Data },
        { u"LKP_USUARIO"_s, FControles.Usuario },
    };
    for (const auto &[campo, controle] : campos)
        TPN_Interface::SetField(fonte, { campo }, controle);
    TPNGrid *lista = FControles.Lista;
    lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    TPN_Interface::SetField(
        fonte, { u"LKP_USUARIO"_s, u"OPERACAO"_s, u"ARQUIVO_DESCRICAO"_s, u"DATA_HORA"_s }, lista);
    TPNGridDataLink::De(lista)->DefinirColunas(
        { { u"LKP_USUARIO"_s, u"Usuário"_s, 150 }, { u"OPERACAO"_s, u"Operação"_s, 140 },
            { u"ARQUIVO_DESCRICAO"_s, u"Anexo"_s, 250 }, { u"DATA_HORA"_s, u"Data"_s, 140 } });
    TPN_Botao::LigarClique(FControles.Novo, pScreen, [this] { NovoClick(); });
    TPN_Botao::LigarClique(FControles.Editar, pScreen, [this] { EditarClick(); });
    TPN_Botao::LigarClique(FControles.Cancelar, pScreen, [this] { CancelarClick(); });
    TPN_Botao::LigarClique(FControles.Gravar, pScreen, [this] { GravarClick(); });
    TPN_Botao::LigarClique(FControles.AnexoAbrir, pScreen, [this] { AnexoAbrirClick(); });
    TPN_Botao::LigarClique(FControles.AnexoDownload, pScreen, [this] { AnexoDownloadClick(); });
    FControles.Arquivo->OnButtonClick
        = [this](QObject *) { ExecutarProtegido(FTela, [this] { ArquivoButtonClick(); }); };
    FControles.Arquivo->installEventFilter(this);
}

bool TAutorizacaoEdicao::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pEvento->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(pEvento)->key() == Qt::Key_F5) {
        ExecutarProtegido(FTela, [this] { ArquivoButtonClick(); });
        return true;
    }
    return QObject::eventFilter(pObjeto, pEvento);
}

bool TAutorizacaoEdicao::Editando() const
{
    return FCad_Autorizacao.EmEdicao();
}

bool TAutorizacaoEdicao::TemLinha() const
{
    return !FCad_Autorizacao.DtSet()->IsEmpty();
}

void TAutorizacaoEdicao::HabilitaAutorizacao(bool pEditando)
{
    FControles.Gravar->setEnabled(pEditando);
    FControles.Cancelar->setEnabled(pEditando);
    for (TPNButton *botao :
        { FControles.Novo, FControles.Editar, FControles.AnexoAbrir, FControles.AnexoDownload })
        botao->setEnabled(!pEditando);
    FControles.Operacao->setEnabled(pEditando);
    FControles.Arquivo->setEnabled(pEditando);
    FControles.Servico->setEnabled(pEditando);
    // Another row chosen in the list would leave the one being edited.
    FControles.Lista->setEnabled(!pEditando);
    if (pEditando)
        FControles.Arquivo->clear();
    TPN_Interface::SetFocus(
        pEditando ? static_cast<QWidget *>(FControles.Operacao) : static_cast<QWidget *>(FControles.Novo));
}

void TAutorizacaoEdicao::NovoClick()
{
    HabilitaAutorizacao(true);
    FCad_Autorizacao.Incluir();
}

void TAutorizacaoEdicao::EditarClick()
{
    if (!TemLinha())
        return;
    if (FCad_Autorizacao.Campo(u"FK_USUARIO"_s)->AsInteger() != TDadosGerais::getInstance().UsuarioAtual().ID)
        throw TExceptionValidacao(u"Não é possivel alterar um registo de outro usuario!"_s);
    FCad_Autorizacao.Editar();
    HabilitaAutorizacao(true);
}

void TAutorizacaoEdicao::GravarClick()
{
    const QString arquivo = FControles.Arquivo->text().trimmed();
    if (arquivo.isEmpty() && FCad_Autorizacao.DtSet()->State() == dsInsert) {
        TPN_Interface::SetFocus(FControles.Arquivo);
        throw TExceptionValidacao(u"Por favor, selecione o arquivo."_s);
    }
    if (!arquivo.isEmpty())
        FCad_Autorizacao.NewFile(arquivo);
    FCad_Autorizacao.Gravar();
    FCad_Autorizacao.SendToDB();
    FControles.Arquivo->clear();
    HabilitaAutorizacao(false);
}

void TAutorizacaoEdicao::CancelarClick()
{
    FCad_Autorizacao.Cancelar();
    FControles.Arquivo->clear();
    HabilitaAutorizacao(false);
}

void TAutorizacaoEdicao::ArquivoButtonClick()
{
    if (!FControles.Arquivo->isEnabled())
        return;
    const QString arquivo = TDialogoArquivo::Abrir(QString(), u"Anexos|*.*"_s, FTela);
    if (!arquivo.isEmpty())
        FControles.Arquivo->setText(arquivo);
}

void TAutorizacaoEdicao::AnexoAbrirClick()
{
    if (!TemLinha() || FCad_Autorizacao.Campo(u"ARQUIVO"_s)->IsNull())
        throw TExceptionValidacao(kSemAnexo);
    TPN_Anexo::AbrirAnexo(FCad_Autorizacao.Campo(u"ARQUIVO"_s)->AsBytes(),
        FCad_Autorizacao.Campo(u"ARQUIVO_DESCRICAO"_s)->AsString());
}

void TAutorizacaoEdicao::AnexoDownloadClick()
{
    if (!TemLinha())
        throw TExceptionValidacao(kSemAnexo);
    TOtr_Functions::SalvarAnexo(*FCad_Autorizacao.DtSet(), u"ARQUIVO"_s,
        FCad_Autorizacao.Campo(u"ARQUIVO_TIPO"_s)->AsString(),
        FCad_Autorizacao.Campo(u"ARQUIVO_DESCRICAO"_s)->AsString());
}
