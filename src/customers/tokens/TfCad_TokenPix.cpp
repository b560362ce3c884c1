#include "customers/tokens/TfCad_TokenPix.h"

#include "customers/tokens/TCad_TokenPix.h"
#include "customers/tokens/TTelaToken.h"
#include "integrations/TOtr_ApiPix.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNIcones.h"
#include "services/T_SysControlledInicializationInternetStatus.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfCad_TokenPix> fCad_TokenPix;

namespace {

// "Ativo", "Inativo", "Todos": the last lists every status.
const QStringList kFiltroStatus { u"Ativo"_s, u"Inativo"_s, u"Todos"_s };
constexpr int kTamanhoImagem = 18;

} // namespace

TfCad_TokenPix::TfCad_TokenPix(QWidget *pParent)
    : TfCadastroPadrao(pParent)
{
    setObjectName(u"fCad_TokenPix"_s);
    SetCaption(u"Token Pix"_s);
    FConsulta = TBasePesquisa::Create<TCns_TokenPix>(this);
    FCadastro = TBaseSistema::Create<TCad_TokenPix>(this);
    CriarCadastro({
        .Registro = FCadastro,
        .Consulta = TConsultaCadastro::De(FConsulta),
        .Colunas
        = { { u"LKP_CLIENTE"_s, u"Cliente"_s }, { u"TOKEN"_s, u"Token"_s }, { u"STATUS"_s, u"Status"_s } },
        .Filtros = Filtros(),
        .Principal = Principal(),
        .FocoConsulta = BtnEd_Cliente,
        .FocoEdicao = nullptr,
        .NomeExcluir = {},
        .NomeCancelar = u"do Token"_s,
    });
    Btn_Excluir->setVisible(false);
    Pnl_Homologacao = new TPNPanel(this);
    Pnl_Homologacao->setObjectName(u"Pnl_Homologacao"_s);
    Pnl_Homologacao->setAutoFillBackground(true);
    Pnl_Homologacao->setStyleSheet(u"background-color: rgb(255, 128, 0); color: white; font-weight: bold"_s);
    auto *aviso = new QLabel(u"Ambiente de Homologação"_s, Pnl_Homologacao);
    aviso->setAlignment(Qt::AlignCenter);
    (new QHBoxLayout(Pnl_Homologacao))->addWidget(aviso);
    layout()->addWidget(Pnl_Homologacao);
    Pnl_Homologacao->setVisible(false);
    LigarCampos();
    FTimer = new QTimer(this);
    FTimer->setObjectName(u"Tm_ConsultaStatusServidor"_s);
    FTimer->setInterval(kIntervaloStatusMs);
    connect(FTimer, &QTimer::timeout, this, [this] { Tm_ConsultaStatusServidorTimer(); });
    Tm_ConsultaStatusServidorTimer();
    FTimer->start();
    fCad_TokenPix = this;
}

TfCad_TokenPix::~TfCad_TokenPix() = default;

// ---- building ---------------------------------------------------------------------------------

TItem TfCad_TokenPix::Filtros()
{
    const auto imagem
        = [](TPNImage &pImagem) { pImagem.setFixedSize(kTamanhoImagem + 2, kTamanhoImagem + 2); };
    return Coluna {
        Grade {
            { u"Cliente"_s, u""_s, u"Grupo Empresa"_s, u""_s, u"  Status"_s },
            {
                Kit(BtnEd_Cliente, u"BtnEd_Cliente"_s).Com(SoDigitos),
                Kit(Lbl_Cliente, u"Lbl_Cliente"_s).Fator(1),
                Kit(BtnEd_GrupoEmpresa, u"BtnEd_GrupoEmpresa"_s).Com(SoDigitos),
                Kit(Lbl_GrupoEmpresa, u"Lbl_GrupoEmpresa"_s).Fator(1),
                Kit(CmbBox_Status, u"CmbBox_Status"_s).Itens(kFiltroStatus),
            },
        },
        Linha {
            u"Status Servidor"_s,
            Kit(Img_Online, u"Img_Online"_s).Com(imagem),
            Kit(Img_Offline, u"Img_Offline"_s).Com(imagem),
            Kit(Lbl_StatusServidor, u"Lbl_StatusServidor"_s).Fator(1),
            BotaoPesquisar(),
            BotaoLimparPesquisa(),
        },
    };
}

TItem TfCad_TokenPix::Principal()
{
    return Coluna {
        Formulario {
            { u"Código"_s, Kit(DBLbl_ID, u"DBLbl_ID"_s) },
            { u"Cliente"_s,
                Linha {
                    Kit(DBBtnEd_Cliente, u"DBBtnEd_Cliente"_s).Com(SoDigitos),
                    Kit(DBLbl_Cliente, u"DBLbl_Cliente"_s).Fator(1),
                    Kit(DBLbl_Cnpj, u"DBLbl_Cnpj"_s),
                } },
            { u"Token"_s, Kit(DBEd_Token, u"DBEd_Token"_s).Com(TTelaToken::CampoDoCodigo) },
            { u"Status"_s, Kit(DBCmbBox_Status, u"DBCmbBox_Status"_s).Itens(TCad_TokenPix::TextosStatus()) },
        },
        Estica(),
    };
}

void TfCad_TokenPix::LigarCampos()
{
    const std::pair<const char *, QObject *> campos[] = {
        { "ID", DBLbl_ID },
        { "FK_EMPRESA", DBBtnEd_Cliente },
        { "LKP_CLIENTE", DBLbl_Cliente },
        { "LKP_CNPJ", DBLbl_Cnpj },
        { "TOKEN", DBEd_Token },
        { "STATUS", DBCmbBox_Status },
    };
    for (const auto &[campo, controle] : campos)
        TPN_Interface::SetField(FCadastro->DataSource(), { QString::fromLatin1(campo) }, controle);
    Img_Online->setPixmap(
        TPNIcones::Icone(TPNIcone::Confirmar, QColor(0, 128, 0), kTamanhoImagem).pixmap(kTamanhoImagem));
    Img_Offline->setPixmap(
        TPNIcones::Icone(TPNIcone::Erro, QColor(255, 0, 0), kTamanhoImagem).pixmap(kTamanhoImagem));
    TPN_Interface::setLink(Lbl_Cliente, BtnEd_Cliente, TRelDinamicoTipoLkp::RelDinTpLkp_Cliente);
    TPN_Interface::setLink(
        Lbl_GrupoEmpresa, BtnEd_GrupoEmpresa, TRelDinamicoTipoLkp::RelDinTpLkp_EmpresaGrupo);
    BtnEd_Cliente->OnExit = [this](QObject *) {
        TTelaToken::NomeDoCodigo(BtnEd_Cliente, Lbl_Cliente, u"CADASTRO"_s, u"FANTASIA"_s,
            u"CHK_CLIENTE = 'S' and FISICA_JURIDICA = 'J' "_s);
    };
    BtnEd_GrupoEmpresa->OnExit = [this](QObject *) {
        TTelaToken::NomeDoCodigo(
            BtnEd_GrupoEmpresa, Lbl_GrupoEmpresa, u"CADASTRO_GRUPO"_s, u"DESCRICAO"_s, {});
    };
    for (TPNButtonEdit *edit : { BtnEd_Cliente, BtnEd_GrupoEmpresa, DBBtnEd_Cliente })
        edit->OnButtonClick = [this, edit](QObject *) { ExecutarProtegido(this, [&] { Pesquisar(edit); }); };
}

void TfCad_TokenPix::showEvent(QShowEvent *pEvento)
{
    Pnl_Homologacao->setVisible(TOtr_ApiPix::Homologacao());
    TfCadastroPadrao::showEvent(pEvento);
}

// ---- service status ---------------------------------------------------------------------------

void TfCad_TokenPix::MostrarStatus(bool pOnline, const QString &pTexto)
{
    Img_Online->setVisible(pOnline);
    Img_Offline->setVisible(!pOnline);
    Lbl_StatusServidor->setText(pTexto);
}

void TfCad_TokenPix::Tm_ConsultaStatusServidorTimer()
{
    if (!GetGInternetStatus()) {
        MostrarStatus(false, u"Sem conexão com a Internet!"_s);
        return;
    }
    if (FCadastro->ConsultaStatusServidor())
        MostrarStatus(true, u"Servidor Online!"_s);
    else
        MostrarStatus(false, u"Servidor Offline!"_s);
}

// ---- lookups ----------------------------------------------------------------------------------

void TfCad_TokenPix::Pesquisar(TPNButtonEdit *pEdit)
{
    if (!pEdit->isEnabled())
        return;
    const int escolhido = pEdit == BtnEd_GrupoEmpresa ? TPN_Consulta::EmpresaGrupo(QString(), true)
                                                      : TPN_Consulta::Cliente(u"fisica_juridica = 'J'"_s);
    TTelaToken::EscreverEscolha(this, pEdit, escolhido);
}

void TfCad_TokenPix::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (!TTelaToken::PesquisarComF5(this, Key))
        TfCadastroPadrao::FormKeyDown(Sender, Key, Shift);
}

// ---- the steps the frame leaves to the screen ---------------------------------------------------

void TfCad_TokenPix::CopiarFiltros()
{
    if (!BtnEd_Cliente->text().trimmed().isEmpty())
        FConsulta->Cliente = BtnEd_Cliente->text().trimmed().toInt();
    if (!BtnEd_GrupoEmpresa->text().trimmed().isEmpty())
        FConsulta->GrupoEmpresa = BtnEd_GrupoEmpresa->text().trimmed().toInt();
    const int status = CmbBox_Status->currentIndex();
    FConsulta->Status = qint16(status == kFiltroStatus.size() - 1 ? -1 : status);
}

void TfCad_TokenPix::LimparFiltros()
{
    for (TPNButtonEdit *edit : { BtnEd_Cliente, BtnEd_GrupoEmpresa })
        edit->clear();
    for (TPNLabel *rotulo : { Lbl_Cliente, Lbl_GrupoEmpresa })
        rotulo->clear();
    CmbBox_Status->setCurrentIndex(0);
}

void TfCad_TokenPix::AposCancelar()
{
    TfCadastroPadrao::Consulta().Fechar();
}

// The customer of a registration is chosen only when it is created; nothing is deleted here.
void TfCad_TokenPix::AoMudarModo(bool pEditando)
{
    Btn_Excluir->setEnabled(false);
    DBEd_Token->setEnabled(true);
    if (!Incluindo())
        DBBtnEd_Cliente->setEnabled(false);
    if (!pEditando)
        return;
    TPN_Interface::SetFocus(
        DBBtnEd_Cliente->isEnabled() ? static_cast<QWidget *>(DBBtnEd_Cliente) : DBCmbBox_Status);
}
