#include "support/customer/TClienteSuporteECommerce.h"

#include "core/Rtl_Format.h"
#include "core/TExceptions.h"
#include "customers/TCad_CadastroFuncionamento.h"
#include "customers/TCad_ClienteSistema.h"
#include "customers/TfCns_ObservacaoModulos.h"
#include "data/TAbsDtSet.h"
#include "data/dataset/TDataSet.h"
#include "support/customer/TCns_ClienteSuporteHospedagem.h"
#include "ui_vcl/grids/TGradeLista.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"

#include <QApplication>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QStyle>

#include <nlohmann/json.hpp>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

namespace {

constexpr int kCirculo = 30;
constexpr int kTopoCirculo = 20;
constexpr int kModuloTodos = 255;
const QString kFormatoEtapas = u"As etapas do e-commerce não estão no formato esperado"_s;

Rtl::TFormatSettings FormatoBrasileiro()
{
    Rtl::TFormatSettings formato = Rtl::DefaultFormatSettings();
    formato.DecimalSeparator = u',';
    formato.ThousandSeparator = u'.';
    return formato;
}

QString TextoJson(const nlohmann::ordered_json &pValor)
{
    return pValor.is_string() ? QString::fromStdString(pValor.get<std::string>())
                              : QString::fromStdString(pValor.dump());
}

bool TemLinha(const TDataSet *pDados)
{
    return pDados && pDados->Active() && !pDados->IsEmpty();
}

} // namespace

// ---- the strip's shapes -----------------------------------------------------------------------

TFormaEtapa::TFormaEtapa(bool pCirculo, QWidget *pParent)
    : QWidget(pParent)
    , FCirculo(pCirculo)
{
}

void TFormaEtapa::SetCor(const QColor &pCor)
{
    FCor = pCor;
    update();
}

void TFormaEtapa::paintEvent(QPaintEvent *)
{
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(FCor);
    if (FCirculo)
        pintor.drawEllipse(rect());
    else
        pintor.drawRect(rect());
}

// ---- the page ---------------------------------------------------------------------------------

const QColor TClienteSuporteECommerce::kCorEtapaConcluida(50, 205, 50);

TClienteSuporteECommerce::TClienteSuporteECommerce(TCns_ClienteSuporteHospedagem &pHospedagem,
    TCad_CadastroECommerce &pECommerce, TCns_ClienteModulos &pModulos, std::function<int()> pCliente,
    QWidget *pParent)
    : TPNFrame(pParent)
    , FCns_Hospedagem(pHospedagem)
    , FCad_ECommerce(pECommerce)
    , FCns_Modulos(pModulos)
    , FCliente(std::move(pCliente))
{
    setObjectName(u"Pnl_ECommerce"_s);
    Montar(this,
        Coluna {
            Kit<TPNPageControl>(u"PgCtrl_ECommerce"_s)
                .Paginas({
                    Pagina(TabSht_Hospedagem, u"TabSht_Hospedagem"_s, u"Hospedagem"_s, PaginaHospedagem()),
                    Pagina(TabSht_Modulos, u"TabSht_Modulos"_s, u"Módulos"_s, PaginaModulos()),
                })
                .Fator(1),
        });
    LigarCampos();
    LigarGrades();
    CmbBox_StatusModulo->setCurrentIndex(1);
    CmbBox_TipoModulo->setCurrentIndex(-1);
    MostrarUsoDisco(u"0 MB / 0 MB"_s, 0, true);
}

TItem TClienteSuporteECommerce::PaginaHospedagem()
{
    const auto somenteLeitura = [](const QString &pNome) {
        return Kit<TPNEdit>(pNome).Com([](TPNEdit &pEdit) { pEdit.setReadOnly(true); });
    };
    const auto desabilitado = [](const QString &pNome) {
        return Kit<TPNEdit>(pNome).Com([](TPNEdit &pEdit) { pEdit.setEnabled(false); });
    };
    Pnl_Etapas = new QWidget;
    Pnl_Etapas->setObjectName(u"Pnl_Etapas"_s);
    Pnl_Etapas->setMinimumHeight(kTopoCirculo + kCirculo + 5 + 60);
    PrgBar_UsoDisco = new QProgressBar;
    PrgBar_UsoDisco->setObjectName(u"PrgBar_UsoDisco"_s);
    PrgBar_UsoDisco->setRange(0, 100);
    PrgBar_UsoDisco->setTextVisible(false);
    return Coluna {
        Kit<TPNGroupBox>(u"GrpBox_Hospedagem"_s)
            .Titulo(u"Hospedagem "_s)
            .Conteudo(Linha {
                Formulario {
                    { u"Usuário Painel"_s, desabilitado(u"DBEd_UsuarioPainel"_s) },
                    { u"Status"_s,
                        Kit<TPNComboBox>(u"DBCmbBox_StatusHospedagem"_s)
                            .Itens(TCns_ClienteSuporteHospedagem::TextosStatus())
                            .Com([](TPNComboBox &pCombo) { pCombo.setEnabled(false); }) },
                    { u"Hospedagem"_s,
                        Linha { desabilitado(u"DBEd_Hospedagem"_s),
                            desabilitado(u"DBEd_LkpHospedagem"_s).Fator(1) } },
                    { u"Última Atualização"_s, desabilitado(u"DBEd_UltimaAtualizacao"_s) },
                    { u"Data de Inativação"_s, desabilitado(u"DBEd_DataInativacao"_s) },
                    { u"Uso do Disco"_s,
                        Linha {
                            Kit(Lbl_UsoDisco, u"Lbl_UsoDisco"_s),
                            TItem(PrgBar_UsoDisco).Fator(1),
                            Kit(Lbl_PercentualDisco, u"Lbl_PercentualDisco"_s),
                        } },
                }
                    .Fator(1),
                Formulario {
                    { u"E-Mail Recuperação"_s, desabilitado(u"DBEd_EmailRecuperacao"_s) },
                    { u"Versão Ecommerce"_s,
                        Linha { desabilitado(u"DBEd_VersaoECommerce"_s),
                            desabilitado(u"DBEd_LkpVersao"_s).Fator(1) } },
                    { u"Build Atual"_s, desabilitado(u"DBEd_BuildAtual"_s) },
                    { QString(), Kit<TPNLabel>(u"DBLbl_LojaProducao"_s).Com([](TPNLabel &pRotulo) {
                         pRotulo.setAlignment(Qt::AlignCenter);
                     }) },
                    { u"Servidor"_s,
                        Linha { desabilitado(u"DBEd_Servidor"_s),
                            desabilitado(u"DBEd_LkpServidor"_s).Fator(1) } },
                }
                    .Fator(1),
            }),
        TItem(Pnl_Etapas),
        Kit<TPNGroupBox>(u"GrpBox_Dominios"_s)
            .Titulo(u"Domínios"_s)
            .Conteudo(Coluna {
                Grade {
                    { u"Domínio"_s, u"Domínio Expira"_s, u"Domínio Usuário"_s, u"Data Último Aviso"_s },
                    { somenteLeitura(u"DBEd_Dominio"_s).Fator(1), somenteLeitura(u"DBEd_DominioExpira"_s),
                        somenteLeitura(u"DBEd_DominioUsuario"_s), somenteLeitura(u"DBEd_DataUltimoAviso"_s) },
                },
                u"Observações"_s,
                Kit<TPNMemo>(u"DBMemo_ObservacaoDominio"_s).Com([](TPNMemo &pMemo) {
                    pMemo.setReadOnly(true);
                    pMemo.setMaximumHeight(60);
                }),
                Kit(DBGrid_ECommerce, u"DBGrid_ECommerce"_s).Com(TGradeLista::SoLeitura).Fator(1),
            })
            .Fator(1),
    };
}

TItem TClienteSuporteECommerce::PaginaModulos()
{
    return Coluna {
        Linha {
            u"Status"_s,
            Kit(CmbBox_StatusModulo, u"CmbBox_StatusModulo"_s)
                .Itens({ u"Desabilitado"_s, u"Habilitado"_s, u"Todos"_s }),
            u"Tipo Módulo"_s,
            Kit(CmbBox_TipoModulo, u"CmbBox_TipoModulo"_s).Itens(TCns_ClienteModulos::TextosTipoModulo()),
            Estica(),
        },
        Kit(DBGrid_Modulos, u"DBGrid_Modulos"_s).Com(TGradeLista::SoLeitura).Fator(1),
    };
}

void TClienteSuporteECommerce::LigarCampos()
{
    const std::pair<const char *, const char *> hospedagem[] = {
        { "USUARIO_PAINEL", "DBEd_UsuarioPainel" },
        { "STATUS", "DBCmbBox_StatusHospedagem" },
        { "FK_HOSPEDAGEM_PLANO", "DBEd_Hospedagem" },
        { "LKP_HOSPEDAGEM_PLANO", "DBEd_LkpHospedagem" },
        { "DATA_ULTIMA_ATUALIZACAO", "DBEd_UltimaAtualizacao" },
        { "DATA_INATIVACAO", "DBEd_DataInativacao" },
        { "EMAIL_RECUPERACAO", "DBEd_EmailRecuperacao" },
        { "FK_ECM_VERSAO", "DBEd_VersaoECommerce" },
        { "LKP_VERSAO", "DBEd_LkpVersao" },
        { "ECM_BUILDATUAL", "DBEd_BuildAtual" },
        { "ECM_LOJA_PRODUCAO", "DBLbl_LojaProducao" },
        { "FK_SERVIDOR", "DBEd_Servidor" },
        { "LKP_SERVIDOR", "DBEd_LkpServidor" },
    };
    for (const auto &[campo, controle] : hospedagem)
        TPN_Interface::SetField(FCns_Hospedagem.DataSource(), { QString::fromLatin1(campo) },
            FindComponent(QString::fromLatin1(controle)), false);
    const std::pair<const char *, const char *> dominios[] = {
        { "DOMINIO", "DBEd_Dominio" },
        { "DOMINIO_EXPIRA", "DBEd_DominioExpira" },
        { "DOMINIO_USUARIO", "DBEd_DominioUsuario" },
        { "DATA_ULTIMOAVISO_EXPIRACAO", "DBEd_DataUltimoAviso" },
        { "OBSERVACAO", "DBMemo_ObservacaoDominio" },
    };
    for (const auto &[campo, controle] : dominios)
        TPN_Interface::SetField(FCad_ECommerce.DataSource(), { QString::fromLatin1(campo) },
            FindComponent(QString::fromLatin1(controle)), false);
}

void TClienteSuporteECommerce::LigarGrades()
{
    TGradeLista::LigarColunas(DBGrid_ECommerce, FCad_ECommerce.DataSource(),
        { { u"ATIVOS"_s, u"-"_s, 40 }, { u"DOMINIO"_s, u"Domínio"_s, 220 },
            { u"DOMINIO_EXPIRA"_s, u"Domínio Expira"_s, 110 }, { u"DOMINIO_USUARIO"_s, u"Usuário"_s, 140 },
            { u"ASSINATURA_CERTIFICADO"_s, u"Assinatura Certificado"_s, 200 },
            { u"CERTIFICADO_EXPIRACAO"_s, u"Data/Hora de Expiração Certificado"_s, 200 } });
    TGradeLista::LigarColunas(DBGrid_Modulos, FCns_Modulos.DataSource(),
        { { u"NOME_MODULO"_s, u"Módulo"_s, 300 }, { u"STATUS"_s, u"Status"_s, 110, int(Qt::AlignCenter) },
            { u"TIPO_MODULO"_s, u"Tipo Módulo"_s, 150 } });
    // The active mark of a domain whose certificate has not expired.
    TPN_Interface::SetDrawColumnCell(
        DBGrid_ECommerce, [this](QObject *, QStyleOptionViewItem &Option, const QModelIndex &Index) {
            const TPNGridDataLink *link = TPNGridDataLink::De(DBGrid_ECommerce);
            if (Index.column() != link->ColunaDoCampo(u"ATIVOS"_s))
                return;
            Option.text.clear();
            const int ativo = link->ColunaDoCampo(u"ATIVO"_s);
            if (ativo >= 0 && Index.siblingAtColumn(ativo).data(Qt::EditRole).toString() == u"S"_s) {
                Option.features |= QStyleOptionViewItem::HasDecoration;
                Option.icon = DBGrid_ECommerce->style()->standardIcon(QStyle::SP_DialogApplyButton);
                Option.decorationAlignment = Qt::AlignLeft | Qt::AlignTop;
            }
        });
    connect(DBGrid_Modulos, &QAbstractItemView::doubleClicked, this,
        [this] { ExecutarProtegido(this, [this] { DBGrid_ModulosDblClick(); }); });
    for (TPNComboBox *combo : { CmbBox_StatusModulo, CmbBox_TipoModulo })
        connect(combo, &QComboBox::activated, this,
            [this] { ExecutarProtegido(this, [this] { PesquisaModulos(); }); });
}

// ---- disk use ---------------------------------------------------------------------------------

QString TClienteSuporteECommerce::TextoUsoDisco(double pUsado, double pTotal)
{
    const Rtl::TFormatSettings formato = FormatoBrasileiro();
    return Rtl::FormatFloat(u",0"_s, pUsado, formato) + u" MB / "_s
        + Rtl::FormatFloat(u",0"_s, pTotal, formato) + u" MB"_s;
}

void TClienteSuporteECommerce::MostrarUsoDisco(const QString &pTexto, int pPercentual, bool pComBarra)
{
    Lbl_UsoDisco->setText(pTexto);
    PrgBar_UsoDisco->setValue(pPercentual);
    PrgBar_UsoDisco->setVisible(pComBarra);
    Lbl_PercentualDisco->setText(pComBarra ? QString::number(pPercentual) + u'%' : QString());
}

// Without a quota the share is undefined: the megabytes used show alone.
void TClienteSuporteECommerce::AtualizaUsoDisco()
{
    const TDataSet *hospedagem = FCns_Hospedagem.DtSet();
    if (!TemLinha(hospedagem)) {
        MostrarUsoDisco(u"0 MB / 0 MB"_s, 0, true);
        return;
    }
    const double usado = hospedagem->FieldByName(u"TOTAL_DISCO_USADO_MB"_s).AsFloat();
    const TField &total = hospedagem->FieldByName(u"TOTAL_DISCO_MB"_s);
    if (total.IsNull() || total.AsFloat() == 0) {
        MostrarUsoDisco(Rtl::FormatFloat(u",0"_s, usado, FormatoBrasileiro()) + u" MB"_s, 0, false);
        return;
    }
    MostrarUsoDisco(
        TextoUsoDisco(usado, total.AsFloat()), int(std::trunc(usado * 100 / total.AsFloat())), true);
}

// ---- the stage strip --------------------------------------------------------------------------

int TClienteSuporteECommerce::Passo(int pLarguraTela)
{
    return pLarguraTela > 1024 ? 95 : 85;
}

void TClienteSuporteECommerce::LimpaEtapas()
{
    for (QWidget *filho : Pnl_Etapas->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        delete filho;
}

void TClienteSuporteECommerce::DesenhaEtapas(const QString &pJson)
{
    LimpaEtapas();
    const nlohmann::ordered_json documento
        = nlohmann::ordered_json::parse(pJson.toStdString(), nullptr, false);
    if (!documento.is_object() || documento.empty() || !documento.begin().value().is_array())
        throw TExceptionValidacao(kFormatoEtapas);
    const nlohmann::ordered_json &etapas = documento.begin().value();
    const QScreen *tela = screen() ? screen() : QGuiApplication::primaryScreen();
    const int passo = Passo(tela ? tela->geometry().width() : 0);
    for (std::size_t i = 0; i < etapas.size(); ++i) {
        const nlohmann::ordered_json &etapa = etapas[i];
        if (!etapa.is_object() || etapa.size() < 2)
            throw TExceptionValidacao(kFormatoEtapas);
        auto membro = etapa.begin();
        const QString caption = TextoJson(membro.value());
        const QString status = TextoJson((++membro).value());
        DesenharEtapa(int(i), passo, caption, status == u"0"_s, i + 1 == etapas.size());
    }
}

// A done stage's circle is green, and so is the bar that leads to it: with "0", "0", "1" the
// first bar is green and the second, leading to the open stage, white.
void TClienteSuporteECommerce::DesenharEtapa(
    int pIndice, int pPasso, const QString &pCaption, bool pConcluida, bool pUltima)
{
    if (auto *anterior = Pnl_Etapas->findChild<TFormaEtapa *>(u"Shp_Barra%1"_s.arg(pIndice - 1));
        anterior && pConcluida)
        anterior->SetCor(kCorEtapaConcluida);
    const QColor cor = pConcluida ? kCorEtapaConcluida : QColor(Qt::white);
    auto *circulo = new TFormaEtapa(true, Pnl_Etapas);
    circulo->setObjectName(u"Shp_Etapa%1"_s.arg(pIndice));
    circulo->setGeometry(pPasso * pIndice + 30, kTopoCirculo, kCirculo, kCirculo);
    circulo->SetCor(cor);
    circulo->show();
    auto *rotulo = new TPNLabel(Pnl_Etapas);
    rotulo->setObjectName(u"Lbl_Etapa%1"_s.arg(pIndice));
    rotulo->setGeometry(circulo->x() - 30, circulo->geometry().bottom() + 1 + 5, 90, 60);
    rotulo->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    rotulo->setWordWrap(true);
    rotulo->setText(pCaption);
    rotulo->show();
    if (pUltima)
        return;
    auto *barra = new TFormaEtapa(false, Pnl_Etapas);
    barra->setObjectName(u"Shp_Barra%1"_s.arg(pIndice));
    barra->setGeometry(circulo->x() + 22, circulo->y() + 14, pPasso + 5, 5);
    barra->show();
    barra->lower();
}

// ---- modules ----------------------------------------------------------------------------------

// Without a listed customer there is nothing to list: the query would read every customer's.
void TClienteSuporteECommerce::PesquisaModulos()
{
    FCns_Modulos.Fechar(true);
    const int cliente = FCliente();
    if (cliente == 0)
        return;
    FCns_Modulos.FStatus = CmbBox_StatusModulo->currentText().trimmed() == u"Todos"_s
        ? kModuloTodos
        : CmbBox_StatusModulo->currentIndex();
    FCns_Modulos.FTpModulo
        = CmbBox_TipoModulo->currentIndex() < 0 ? kModuloTodos : CmbBox_TipoModulo->currentIndex();
    FCns_Modulos.FCliente = cliente;
    FCns_Modulos.Abrir();
}

void TClienteSuporteECommerce::DBGrid_ModulosDblClick()
{
    const TDataSet *modulos = FCns_Modulos.DtSet();
    if (!TemLinha(modulos))
        return;
    TfCns_ObservacaoModulos configuracao(this);
    configuracao.CarregaDados(modulos->FieldByName(u"ID"_s).AsInteger());
    configuracao.ShowModal();
}
