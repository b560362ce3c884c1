#include "customers/TfCad_ClienteAutorizacao.h"

#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "customers/TCad_Autorizacao.h"
#include "customers/TCad_Cliente.h"
#include "data/TAbsDtSet.h"
#include "data/TOtr_Functions.h"
#include "data/TPN_Anexo.h"
#include "data/dataset/TDataSet.h"
#include "platform/widgets/TPNControles.h"
#include "platform/widgets/TPNTeclado.h"
#include "ui/vcl/dialogs/TDialogoArquivo.h"
#include "ui/vcl/toolkit/TPNDataLink.h"
#include "ui/vcl/toolkit/TPN_Botao.h"
#include "ui/vcl/toolkit/TPN_Interface.h"
#include "ui/vcl/toolkit/TPN_InterfaceProtegido.h"
#include "ui/vcl/toolkit/TPN_Layout.h"

#include <memory>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfCad_ClienteAutorizacao> fCad_ClienteAutorizacao;

namespace {

const QString kSemAnexo = u"Não há anexo!"_s;

} // namespace

TfCad_ClienteAutorizacao::TfCad_ClienteAutorizacao(QWidget *pParent)
    : TModalEscurecer(pParent)
{
    setObjectName(u"fCad_ClienteAutorizacao"_s);
    SetCaption(u"Autorizacao (ESC - Sair)"_s);
    SetPosition(TPosition::poScreenCenter);
    SetKeyPreview(true);
    resize(760, 560);
    Montar(this,
        Coluna {
            Formulario {
                { u"Operação"_s, Kit(DBCmbBox_Operacao, u"DBCmbBox_Operacao"_s) },
                { u"Arquivo"_s, Kit(BtnEd_Arquivo, u"BtnEd_Arquivo"_s) },
                { u"Serviço"_s, Kit(DBMemo_Servico, u"DBMemo_Servico"_s) },
                { u"Data"_s, Kit(DBLbl_Data, u"DBLbl_Data"_s) },
                { u"Usuario"_s, Kit(DBLbl_Usuario, u"DBLbl_Usuario"_s) },
            },
            Linha {
                Kit(Btn_AutorizacaoNovo, u"Btn_AutorizacaoNovo"_s).Texto(u"Novo"_s),
                Kit(Btn_AutorizacaoEditar, u"Btn_AutorizacaoEditar"_s).Texto(u"Editar"_s),
                Kit(Btn_AutorizacaoCancelar, u"Btn_AutorizacaoCancelar"_s).Texto(u"Cancelar"_s),
                Kit(Btn_AutorizacaoGravar, u"Btn_AutorizacaoGravar"_s).Texto(u"Gravar"_s),
                Kit(Btn_AutorizacaoAnexoAbrir, u"Btn_AutorizacaoAnexoAbrir"_s).Texto(u"Abrir Anexo"_s),
                Kit(Btn_AutorizacaoAnexoDownload, u"Btn_AutorizacaoAnexoDownload"_s)
                    .Texto(u"Download Anexo"_s),
                Estica(),
            },
            Kit(DBGrd_Autorizacao, u"DBGrd_Autorizacao"_s).Fator(1),
        });
    DBGrd_Autorizacao->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrd_Autorizacao->setSelectionBehavior(QAbstractItemView::SelectRows);
    TPN_Botao::LigarClique(Btn_AutorizacaoNovo, this, [this] { Btn_AutorizacaoNovoClick(); });
    TPN_Botao::LigarClique(Btn_AutorizacaoEditar, this, [this] { Btn_AutorizacaoEditarClick(); });
    TPN_Botao::LigarClique(Btn_AutorizacaoCancelar, this, [this] { Btn_AutorizacaoCancelarClick(); });
    TPN_Botao::LigarClique(Btn_AutorizacaoGravar, this, [this] { Btn_AutorizacaoGravarClick(); });
    TPN_Botao::LigarClique(Btn_AutorizacaoAnexoAbrir, this, [this] { Btn_AutorizacaoAnexoAbrirClick(); });
    TPN_Botao::LigarClique(
        Btn_AutorizacaoAnexoDownload, this, [this] { Btn_AutorizacaoAnexoDownloadClick(); });
    BtnEd_Arquivo->OnButtonClick
        = [this](QObject *) { ExecutarProtegido(this, [this] { BtnEd_ArquivoButtonClick(); }); };
    OnShow = [this](QObject *) { FormShow(); };
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        ExecutarProtegido(this, [&] { FormKeyDown(Sender, Key, Shift); });
    };
    OnCloseQuery = [this](QObject *Sender, bool &CanClose) { FormCloseQuery(Sender, CanClose); };
    fCad_ClienteAutorizacao = this;
}

TfCad_ClienteAutorizacao::~TfCad_ClienteAutorizacao() = default;

void TfCad_ClienteAutorizacao::CarregaDados(int pIdCliente)
{
    FCad_Cliente = TBaseSistema::Create<TCad_Cliente>(this);
    FCad_Autorizacao = TBaseSistema::Create<TCad_Autorizacao>(FCad_Cliente);
    FCad_Cliente->LoadFromDB({ Variant(pIdCliente) });
    FCad_Autorizacao->LoadFromDB({ Variant(pIdCliente) });
    TAbsDtSrc *fonte = FCad_Autorizacao->DataSource();
    DBCmbBox_Operacao->clear();
    DBCmbBox_Operacao->addItems(TCad_Autorizacao::TextosOperacao());
    const std::pair<const char *, QObject *> campos[] = {
        { "OPERACAO", DBCmbBox_Operacao },
        { "SERVICO_REALIZADO", DBMemo_Servico },
        { "DATA_HORA", DBLbl_Data },
        { "LKP_USUARIO", DBLbl_Usuario },
    };
    for (const auto &[campo, controle] : campos)
        TPN_Interface::SetField(fonte, { QString::fromLatin1(campo) }, controle);
    TPN_Interface::SetField(fonte,
        { u"LKP_USUARIO"_s, u"OPERACAO"_s, u"ARQUIVO_DESCRICAO"_s, u"DATA_HORA"_s }, DBGrd_Autorizacao);
    TPNGridDataLink::De(DBGrd_Autorizacao)
        ->DefinirColunas({ { u"LKP_USUARIO"_s, u"Usuário"_s, 150 }, { u"OPERACAO"_s, u"Operação"_s, 140 },
            { u"ARQUIVO_DESCRICAO"_s, u"Anexo"_s, 250 }, { u"DATA_HORA"_s, u"Data"_s, 140 } });
}

void TfCad_ClienteAutorizacao::Abrir(int pIdCliente, QWidget *pParent)
{
    const auto tela = std::make_unique<TfCad_ClienteAutorizacao>(pParent);
    tela->CarregaDados(pIdCliente);
    tela->SetFormStyle(TFormStyle::fsNormal);
    tela->ShowModal();
}

void TfCad_ClienteAutorizacao::FormShow()
{
    TPN_Interface::SetupInterface(this);
    HabilitaForm(false);
    TDataSet &linhas = *FCad_Autorizacao->DtSet();
    linhas.Last();
    linhas.First();
}

bool TfCad_ClienteAutorizacao::Editando() const
{
    const TDataSetState estado = FCad_Autorizacao->DtSet()->State();
    return estado == dsInsert || estado == dsEdit;
}

bool TfCad_ClienteAutorizacao::TemLinha() const
{
    return FCad_Autorizacao && !FCad_Autorizacao->DtSet()->IsEmpty();
}

void TfCad_ClienteAutorizacao::FormCloseQuery(QObject *, bool &CanClose)
{
    CanClose = !Editando();
}

void TfCad_ClienteAutorizacao::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == TPNTeclado::VK_F5 && focusWidget() == BtnEd_Arquivo) {
        Key = 0;
        BtnEd_ArquivoButtonClick();
        return;
    }
    TPN_Interface::KeyDown(Sender, Key, Shift, true);
}

void TfCad_ClienteAutorizacao::HabilitaForm(bool pEditando)
{
    Btn_AutorizacaoGravar->setEnabled(pEditando);
    Btn_AutorizacaoCancelar->setEnabled(pEditando);
    for (TPNButton *botao : { Btn_AutorizacaoNovo, Btn_AutorizacaoEditar, Btn_AutorizacaoAnexoAbrir,
             Btn_AutorizacaoAnexoDownload })
        botao->setEnabled(!pEditando);
    DBCmbBox_Operacao->setEnabled(pEditando);
    BtnEd_Arquivo->setEnabled(pEditando);
    DBMemo_Servico->setEnabled(pEditando);
    DBGrd_Autorizacao->setEnabled(!pEditando);
    if (pEditando)
        BtnEd_Arquivo->clear();
    TPN_Interface::SetFocus(pEditando ? static_cast<QWidget *>(DBCmbBox_Operacao) : Btn_AutorizacaoNovo);
}

void TfCad_ClienteAutorizacao::Btn_AutorizacaoNovoClick()
{
    HabilitaForm(true);
    FCad_Autorizacao->Incluir();
}

void TfCad_ClienteAutorizacao::Btn_AutorizacaoEditarClick()
{
    if (!TemLinha())
        return;
    if (FCad_Autorizacao->Campo(u"FK_USUARIO"_s)->AsInteger()
        != TDadosGerais::getInstance().UsuarioAtual().ID)
        throw TExceptionValidacao(u"Não é possivel alterar um registo de outro usuario!"_s);
    FCad_Autorizacao->Editar();
    HabilitaForm(true);
}

void TfCad_ClienteAutorizacao::Btn_AutorizacaoGravarClick()
{
    const QString arquivo = BtnEd_Arquivo->text().trimmed();
    if (arquivo.isEmpty() && FCad_Autorizacao->DtSet()->State() == dsInsert) {
        TPN_Interface::SetFocus(BtnEd_Arquivo);
        throw TExceptionValidacao(u"Por favor, selecione o arquivo."_s);
    }
    if (!arquivo.isEmpty())
        FCad_Autorizacao->NewFile(arquivo);
    FCad_Autorizacao->Gravar();
    FCad_Autorizacao->SendToDB();
    BtnEd_Arquivo->clear();
    HabilitaForm(false);
}

void TfCad_ClienteAutorizacao::Btn_AutorizacaoCancelarClick()
{
    FCad_Autorizacao->Cancelar();
    BtnEd_Arquivo->clear();
    HabilitaForm(false);
}

void TfCad_ClienteAutorizacao::BtnEd_ArquivoButtonClick()
{
    if (!BtnEd_Arquivo->isEnabled())
        return;
    const QString arquivo = TDialogoArquivo::Abrir(QString(), u"Anexos|*.*"_s, this);
    if (!arquivo.isEmpty())
        BtnEd_Arquivo->setText(arquivo);
}

void TfCad_ClienteAutorizacao::Btn_AutorizacaoAnexoAbrirClick()
{
    if (!TemLinha() || FCad_Autorizacao->Campo(u"ARQUIVO"_s)->IsNull())
        throw TExceptionValidacao(kSemAnexo);
    TPN_Anexo::AbrirAnexo(FCad_Autorizacao->Campo(u"ARQUIVO"_s)->AsBytes(),
        FCad_Autorizacao->Campo(u"ARQUIVO_DESCRICAO"_s)->AsString());
}

void TfCad_ClienteAutorizacao::Btn_AutorizacaoAnexoDownloadClick()
{
    if (!TemLinha())
        throw TExceptionValidacao(kSemAnexo);
    TOtr_Functions::SalvarAnexo(*FCad_Autorizacao->DtSet(), u"ARQUIVO"_s,
        FCad_Autorizacao->Campo(u"ARQUIVO_TIPO"_s)->AsString(),
        FCad_Autorizacao->Campo(u"ARQUIVO_DESCRICAO"_s)->AsString());
}
