#include "customers/notices/TfCad_NotificacaoCliente.h"

#include "access/TPN_Mensagem.h"
#include "core/TExceptions.h"
#include "customers/notices/TCad_NotificacaoCliente.h"
#include "customers/tokens/TTelaToken.h"
#include "data/TAbsDtSet.h"
#include "data/TPN_Imagem.h"
#include "data/dataset/TDataSet.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "widgets/TPNControles.h"
#include "ui_vcl/dialogs/TDialogoArquivo.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"

#include <QFileInfo>
#include <QImage>
#include <QPixmap>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfCad_NotificacaoCliente> fCad_NotificacaoCliente;

namespace {

constexpr int kLarguraImagem = 496;

QStringList ComVazio(const QStringList &pItens)
{
    return QStringList { QString() } + pItens;
}

} // namespace

TfCad_NotificacaoCliente::TfCad_NotificacaoCliente(QWidget *pParent)
    : TfCadastroPadrao(pParent)
{
    setObjectName(u"fCad_NotificacaoCliente"_s);
    SetCaption(u"Notificações para Clientes"_s);
    FConsulta = TBasePesquisa::Create<TCns_NotificacaoCliente>(this);
    FCadastro = TBaseSistema::Create<TCad_NotificacaoCliente>(this);
    CriarCadastro({
        .Registro = FCadastro,
        .Consulta = TConsultaCadastro::De(FConsulta),
        .Colunas = { { u"ID"_s, u"ID"_s }, { u"ASSUNTO"_s, u"Assunto"_s }, { u"SISTEMA"_s, u"Sistema"_s },
            { u"TIPO"_s, u"Tipo"_s }, { u"LKP_USUARIO"_s, u"Usuário"_s },
            { u"DATA_HORA"_s, u"Data/Hora"_s } },
        .Filtros = Filtros(),
        .Principal = Principal(),
        .FocoConsulta = BtnEd_Cliente,
        .FocoEdicao = nullptr,
        .NomeExcluir = {},
        .NomeCancelar = {},
        .PerguntaCancelar = u"Deseja realmente cancelar a inclusão dessa notificação?"_s,
        .Captions = { u"Novo [F2]"_s, QString(), QString(), u"Enviar [F10]"_s, u"Cancelar [F9]"_s },
    });
    // A notice once sent is never edited or deleted here.
    Btn_Editar->setVisible(false);
    Btn_Excluir->setVisible(false);
    PreencherEscolhas();
    LigarCampos();
    Pnl_Link->setVisible(false);
    Pnl_Imagem->setVisible(false);
    fCad_NotificacaoCliente = this;
}

// The base's teardown still moves the bound combo box and the pages; their handlers must not
// reach this screen, which is gone by then.
TfCad_NotificacaoCliente::~TfCad_NotificacaoCliente()
{
    disconnect(DBCmbBox_Tipo, nullptr, this, nullptr);
    disconnect(PgCtrl_Cadastro, nullptr, this, nullptr);
}

// ---- building ---------------------------------------------------------------------------------

TItem TfCad_NotificacaoCliente::Filtros()
{
    return Grade {
        { u"Cliente"_s, u""_s, u"Grupo"_s, u""_s, u"UF"_s, Vazio() },
        {
            Kit(BtnEd_Cliente, u"BtnEd_Cliente"_s).Com(SoDigitos),
            Kit(Lbl_Cliente, u"Lbl_Cliente"_s).Fator(1),
            Kit(BtnEd_Grupo, u"BtnEd_Grupo"_s).Com(SoDigitos),
            Kit(Lbl_Grupo, u"Lbl_Grupo"_s).Fator(1),
            Kit(CmbBox_UF, u"CmbBox_UF"_s),
            Vazio(),
        },
        { u"Tipo"_s, u"Sistema"_s, u"Assunto"_s, u"Código"_s, Vazio().Ocupar(1, 2) },
        {
            Kit(CmbBox_Tipo, u"CmbBox_Tipo"_s),
            Kit(CmbBox_Sistema, u"CmbBox_Sistema"_s),
            Kit(Ed_Assunto, u"Ed_Assunto"_s).Com(MaiusculasAoDigitar),
            Kit(Ed_Codigo, u"Ed_Codigo"_s).Com(SoDigitos),
            BotaoPesquisar(),
            BotaoLimparPesquisa(),
        },
    };
}

TItem TfCad_NotificacaoCliente::Principal()
{
    return Coluna {
        Formulario {
            { u"Codigo"_s, Kit(DBLbl_Codigo, u"DBLbl_Codigo"_s) },
            { u"Tipo"_s, Kit(DBCmbBox_Tipo, u"DBCmbBox_Tipo"_s) },
            { u"Sistema"_s, Kit(DBCmbBox_Sistema, u"DBCmbBox_Sistema"_s) },
            TTelaToken::CampoCliente(DBBtnEd_Cliente, DBLbl_Cliente),
            { u"Grupo"_s,
                Linha {
                    Kit(DBBtnEd_Grupo, u"DBBtnEd_Grupo"_s).Com(SoDigitos),
                    Kit(DBLbl_Grupo, u"DBLbl_Grupo"_s).Fator(1),
                } },
            { u"UF"_s, Kit(DBCmbBox_UF, u"DBCmbBox_UF"_s) },
            { u"Assunto"_s, Kit(DBEd_Assunto, u"DBEd_Assunto"_s).Com(MaiusculasAoDigitar) },
            { u"Mensagem"_s, Kit(DBMm_Mensagem, u"DBMm_Mensagem"_s) },
        },
        Kit(Pnl_Link, u"Pnl_Link"_s)
            .Conteudo(Linha { u"Link"_s, Kit(DBEd_Link, u"DBEd_Link"_s).Com(MinusculasAoDigitar).Fator(1) }),
        Kit(Pnl_Imagem, u"Pnl_Imagem"_s)
            .Conteudo(Linha {
                Kit(Img_Imagem, u"Img_Imagem"_s).Com([](TPNImage &pImagem) {
                    pImagem.setScaledContents(true);
                    pImagem.setMinimumSize(248, 140);
                }),
                Coluna {
                    Kit(Btn_Carregar, u"Btn_Carregar"_s).Texto(u"Carregar"_s),
                    Kit(Btn_Limpar, u"Btn_Limpar"_s).Texto(u"Limpar"_s),
                    Estica(),
                },
                Estica(),
            }),
        Estica(),
    };
}

void TfCad_NotificacaoCliente::PreencherEscolhas()
{
    CmbBox_Tipo->addItems(TCad_NotificacaoCliente::TextosTipo() + QStringList { u"Todos"_s });
    CmbBox_Tipo->setCurrentIndex(kTipoTodos);
    DBCmbBox_Tipo->addItems(TCad_NotificacaoCliente::TextosTipo());
    CmbBox_Sistema->addItems(TCad_NotificacaoCliente::TextosSistema());
    DBCmbBox_Sistema->addItems(TCad_NotificacaoCliente::TextosSistema());
    CmbBox_UF->addItems(ComVazio(TCad_NotificacaoCliente::Estados()));
    DBCmbBox_UF->addItems(ComVazio(TCad_NotificacaoCliente::Estados()));
    for (TPNComboBox *escolha : { CmbBox_Sistema, CmbBox_UF, DBCmbBox_Tipo, DBCmbBox_Sistema, DBCmbBox_UF })
        escolha->setCurrentIndex(0);
}

void TfCad_NotificacaoCliente::LigarCampos()
{
    const std::pair<const char *, QObject *> campos[] = {
        { "ID", DBLbl_Codigo },
        { "TIPO", DBCmbBox_Tipo },
        { "SISTEMA", DBCmbBox_Sistema },
        { "FK_CADASTRO", DBBtnEd_Cliente },
        { "LKP_CADASTRO", DBLbl_Cliente },
        { "FK_CADASTRO_GRUPO", DBBtnEd_Grupo },
        { "LKP_CADASTRO_GRUPO", DBLbl_Grupo },
        { "UF", DBCmbBox_UF },
        { "ASSUNTO", DBEd_Assunto },
        { "MENSAGEM", DBMm_Mensagem },
        { "LINK", DBEd_Link },
    };
    for (const auto &[campo, controle] : campos)
        TPN_Interface::SetField(FCadastro->DataSource(), { QString::fromLatin1(campo) }, controle);
    TPN_Interface::setLink(Lbl_Cliente, BtnEd_Cliente, TRelDinamicoTipoLkp::RelDinTpLkp_Cliente);
    TPN_Interface::setLink(Lbl_Grupo, BtnEd_Grupo, TRelDinamicoTipoLkp::RelDinTpLkp_EmpresaGrupo);
    BtnEd_Cliente->OnExit = [this](QObject *) {
        TTelaToken::NomeDoCodigo(
            BtnEd_Cliente, Lbl_Cliente, u"CADASTRO"_s, u"FANTASIA"_s, u"CHK_CLIENTE = 'S'"_s);
    };
    BtnEd_Grupo->OnExit = [this](QObject *) {
        TTelaToken::NomeDoCodigo(BtnEd_Grupo, Lbl_Grupo, u"CADASTRO_GRUPO"_s, u"DESCRICAO"_s, QString());
    };
    DBBtnEd_Cliente->OnExit = [this](QObject *) { DBBtnEd_ClienteExit(); };
    for (TPNButtonEdit *edit : { BtnEd_Cliente, BtnEd_Grupo, DBBtnEd_Cliente, DBBtnEd_Grupo })
        edit->OnButtonClick = [this, edit](QObject *) { ExecutarProtegido(this, [&] { Pesquisar(edit); }); };
    connect(DBCmbBox_Tipo, &QComboBox::currentIndexChanged, this, [this] { AplicarTipo(); });
    TPN_Botao::LigarClique(Btn_Carregar, this, [this] { Btn_CarregarClick(); });
    TPN_Botao::LigarClique(Btn_Limpar, this, [this] { Btn_LimparClick(); });
    connect(PgCtrl_Cadastro, &QTabWidget::currentChanged, this, [this] { PrincipalSemLinha(); });
}

// ---- lookups ----------------------------------------------------------------------------------

void TfCad_NotificacaoCliente::Pesquisar(TPNButtonEdit *pEdit)
{
    if (!pEdit->isEnabled())
        return;
    const bool cliente = pEdit == BtnEd_Cliente || pEdit == DBBtnEd_Cliente;
    const int escolhido = cliente ? TPN_Consulta::Cliente(QString(), true, false, true)
                                  : TPN_Consulta::EmpresaGrupo(QString(), false);
    TTelaToken::EscreverEscolha(this, pEdit, escolhido);
    if (pEdit == DBBtnEd_Cliente && !pEdit->hasFocus())
        DBBtnEd_ClienteExit();
}

void TfCad_NotificacaoCliente::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (!TTelaToken::PesquisarComF5(this, Key))
        TfCadastroPadrao::FormKeyDown(Sender, Key, Shift);
}

void TfCad_NotificacaoCliente::DBBtnEd_ClienteExit()
{
    const bool comCliente = !DBBtnEd_Cliente->text().trimmed().isEmpty();
    if (comCliente && EmEdicao()) {
        TPN_Interface::SetValue(DBBtnEd_Grupo, Variant());
        FCadastro->Campo(u"UF"_s)->Clear();
        DBLbl_Grupo->clear();
        DBCmbBox_UF->setCurrentIndex(0);
    }
    for (QWidget *controle : std::initializer_list<QWidget *> { DBBtnEd_Grupo, DBLbl_Grupo, DBCmbBox_UF })
        controle->setEnabled(EmEdicao() && !comCliente);
}

// ---- the notice's kind and picture ------------------------------------------------------------

void TfCad_NotificacaoCliente::AplicarTipo()
{
    const int tipo = DBCmbBox_Tipo->currentIndex();
    Pnl_Imagem->setVisible(tipo == TCad_NotificacaoCliente::TpNtf_Imagem);
    Pnl_Link->setVisible(tipo == TCad_NotificacaoCliente::TpNtf_Link);
}

void TfCad_NotificacaoCliente::Btn_CarregarClick()
{
    const QString arquivo = TDialogoArquivo::Abrir(QString(), u"Imagens|*.jpg;*.jpeg;*.png"_s, this);
    if (arquivo.isEmpty() || !QFileInfo(arquivo).isFile())
        return;
    FCadastro->CaminhoImagem = arquivo;
    Img_Imagem->setPixmap(QPixmap(TPN_Imagem::ImageenConvert(arquivo, kLarguraImagem, true)));
}

void TfCad_NotificacaoCliente::Btn_LimparClick()
{
    FCadastro->CaminhoImagem.clear();
    Img_Imagem->clear();
    Img_Imagem->repaint();
}

// ---- the steps the frame leaves to the screen ---------------------------------------------------

void TfCad_NotificacaoCliente::CopiarFiltros()
{
    if (!Ed_Codigo->text().trimmed().isEmpty()) {
        FConsulta->Codigo = Ed_Codigo->text().trimmed().toInt();
        return;
    }
    if (!BtnEd_Cliente->text().trimmed().isEmpty())
        FConsulta->Cadastro = BtnEd_Cliente->text().trimmed().toInt();
    else {
        if (!BtnEd_Grupo->text().trimmed().isEmpty())
            FConsulta->CadastroGrupo = BtnEd_Grupo->text().trimmed().toInt();
        if (CmbBox_UF->currentIndex() > 0)
            FConsulta->UF = CmbBox_UF->currentText();
    }
    if (CmbBox_Tipo->currentIndex() != kTipoTodos)
        FConsulta->Tipo = qint8(CmbBox_Tipo->currentIndex());
    if (CmbBox_Sistema->currentIndex() > 0)
        FConsulta->Sistema = qint8(CmbBox_Sistema->currentIndex());
    if (!Ed_Assunto->text().trimmed().isEmpty())
        FConsulta->Assunto = Ed_Assunto->text().trimmed();
}

void TfCad_NotificacaoCliente::FiltrarPorId(const Variant &pId)
{
    FConsulta->Codigo = pId.AsInteger();
}

void TfCad_NotificacaoCliente::LimparFiltros()
{
    TfCadastroPadrao::LimparFiltros();
    CmbBox_Tipo->setCurrentIndex(kTipoTodos);
}

void TfCad_NotificacaoCliente::Carregar(const Variant &pId)
{
    TfCadastroPadrao::Carregar(pId);
    QImage imagem;
    TPN_Imagem::ImageLoadFromDB(*FCadastro->Campo(u"IMAGEM"_s), imagem);
    Img_Imagem->setPixmap(QPixmap::fromImage(imagem));
    AplicarTipo();
    DBBtnEd_ClienteExit();
}

void TfCad_NotificacaoCliente::PrincipalSemLinha()
{
    if (PgCtrl_Cadastro->currentIndex() != PgPrincipal || EmEdicao() || ConsultaTemLinha())
        return;
    ExecutarProtegido(this, [this] {
        TfCadastroPadrao::Carregar(Variant(0));
        Img_Imagem->clear();
        AplicarTipo();
    });
}

void TfCad_NotificacaoCliente::AposIncluir()
{
    Btn_LimparClick();
    AplicarTipo();
}

void TfCad_NotificacaoCliente::ValidarGravacao()
{
    if (!TPN_Mensagem::Confirmacao(u"Deseja realmente enviar essa notificação?"_s))
        throw EAbort(QString());
}

// The list shows the notice just sent, unless a typed code asks for another.
void TfCad_NotificacaoCliente::AposGravar(const Variant &pId)
{
    TfCadastroPadrao::Consulta().Fechar();
    FConsulta->Codigo = pId.AsInteger();
    BtBtn_PesquisarClick();
}

void TfCad_NotificacaoCliente::AoMudarModo(bool pEditando)
{
    Btn_Editar->setEnabled(false);
    Btn_Excluir->setEnabled(false);
    if (pEditando)
        DBBtnEd_ClienteExit();
}
