#include "services/TfCns_NotificacaoRecebida.h"

#include "core/Rtl_DateTime.h"
#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TDataSet.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"
#include "services/TAlertTipo.h"
#include "services/TAlertaImagem.h"
#include "services/TCns_NotificacaoRecebida.h"
#include "services/TOtr_GlobalAlert.h"
#include "services/T_AlertConfig.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

#include <QTabBar>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;
using namespace TPNTeclado;

QPointer<TfCns_NotificacaoRecebida> fCns_NotificacaoRecebida;

namespace {

constexpr int kLarguraImagem = 700;
const QString kMascaraData = u"99/99/9999;1; "_s;
// The trimmed text of an empty date mask.
const QString kDataVazia = u"/  /"_s;
const QString kTodos = u"Todos"_s;

void Maiusculas(TPNEdit &pEdit)
{
    MaiusculasAoDigitar(pEdit);
}

void Numerico(TPNEdit &pEdit)
{
    pEdit.OnKeyPress = [](QObject *Sender, QChar &Key) { TPN_Interface::KeyPressNumeric(Sender, Key); };
}

void Data(TPNMaskEdit &pEdit)
{
    pEdit.AplicarMascara(kMascaraData);
}

bool DataPreenchida(const TPNMaskEdit *pEdit)
{
    return pEdit->TextoMascarado().trimmed() != kDataVazia;
}

TDateTime DataHora(const TPNMaskEdit *pEdit, const QString &pHora)
{
    return Rtl::StrToDateTime(pEdit->TextoMascarado().trimmed() + pHora);
}

} // namespace

TfCns_NotificacaoRecebida::TfCns_NotificacaoRecebida(QWidget *pParent)
    : TPNForm(pParent)
{
    setObjectName(u"fCns_NotificacaoRecebida"_s);
    SetCaption(u"Notificações Recebidas"_s);
    SetFormStyle(TFormStyle::fsMDIChild);
    SetKeyPreview(true);
    resize(900, 560);
    FConsulta = TBasePesquisa::Create<TCns_NotificacaoRecebida>(this);
    Montagem();
    LigarEventos();
    PgCtrl_Configuracao->tabBar()->hide();
    PgCtrl_Configuracao->setCurrentWidget(TbSht_Consulta);
    DBEd_Assunto->setEnabled(false);
    DBMm_Mensagem->setEnabled(false);
    Pn_Link->hide();
    Pn_Imagem->hide();
    fCns_NotificacaoRecebida = this;
}

TfCns_NotificacaoRecebida::~TfCns_NotificacaoRecebida()
{
    TAlertaImagem::Apagar(FExtensao);
}

void TfCns_NotificacaoRecebida::Montagem()
{
    const TItem consulta = Coluna {
        Grade {
            { u"Assunto"_s, u"Mensagem"_s, u"Período"_s, Vazio(), Vazio(), u"Empresa"_s, Vazio(), u"Tipo"_s,
                Vazio().Ocupar(1, 2) },
            {
                Kit(Ed_Assunto, u"Ed_Assunto"_s).Com(Maiusculas),
                Kit(Ed_Mensagem, u"Ed_Mensagem"_s).Com(Maiusculas),
                Kit(MskEd_DtIni, u"MskEd_DtIni"_s).Com(Data),
                u"a"_s,
                Kit(MskEd_DtFim, u"MskEd_DtFim"_s).Com(Data),
                Kit(BtnEd_Empresa, u"BtnEd_Empresa"_s).Com(Numerico),
                Kit(Lbl_EmpresaConsulta, u"Lbl_EmpresaConsulta"_s),
                Kit(CmbBox_Tipo, u"CmbBox_Tipo"_s),
                Kit(Btn_Pesquisar, u"Btn_Pesquisar"_s).Texto(u"Pesquisar"_s),
                Kit(Btn_LimparPesquisa, u"Btn_LimparPesquisa"_s).Texto(u"Limpar Pesquisa [F4]"_s),
            },
        },
        Kit(DBGrd_Consulta, u"DBGrd_Consulta"_s).Fator(1),
    };
    const TItem principal = Coluna {
        Formulario {
            { u"Assunto"_s, Kit(DBEd_Assunto, u"DBEd_Assunto"_s) },
            { u"Mensagem"_s, Kit(DBMm_Mensagem, u"DBMm_Mensagem"_s) },
            { u"Empresa"_s, Kit(Lbl_Empresa, u"Lbl_Empresa"_s) },
        },
        Kit(Pn_Link, u"Pn_Link"_s).Conteudo(Linha { u"Link"_s, Kit(Lbl_Link, u"Lbl_Link"_s).Fator(1) }),
        Kit(Pn_Imagem, u"Pn_Imagem"_s)
            .Conteudo(Coluna { Kit(Img_Imagem, u"Img_Imagem"_s).Fator(1) })
            .Fator(1),
        Estica(),
    };
    Montar(this,
        Coluna {
            Kit(PgCtrl_Configuracao, u"PgCtrl_Configuracao"_s)
                .Paginas({
                    Pagina(TbSht_Consulta, u"TbSht_Consulta"_s, u"Consulta"_s, consulta),
                    Pagina(TbSht_Principal, u"TbSht_Principal"_s, u"Principal"_s, principal),
                })
                .Fator(1),
        });
    CmbBox_Tipo->addItems({ AlertTipoEnvioTexto(TAlrTpEnvio_Texto), AlertTipoEnvioTexto(TAlrTpEnvio_Imagem),
        AlertTipoEnvioTexto(TAlrTpEnvio_Link), kTodos });
    CmbBox_Tipo->setCurrentIndex(CmbBox_Tipo->count() - 1);
    DBGrd_Consulta->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrd_Consulta->setSelectionBehavior(QAbstractItemView::SelectRows);
    Img_Imagem->setAlignment(Qt::AlignCenter);
    Lbl_Link->setCursor(Qt::PointingHandCursor);
}

void TfCns_NotificacaoRecebida::LigarEventos()
{
    TPN_Interface::SetField(FConsulta->DataSource(), { u"ASSUNTO"_s }, DBEd_Assunto);
    TPN_Interface::SetField(FConsulta->DataSource(), { u"MENSAGEM"_s }, DBMm_Mensagem);
    TPN_Interface::SetField(
        FConsulta->DataSource(), { u"ASSUNTO"_s, u"MENSAGEM"_s, u"DATA_HORA"_s }, DBGrd_Consulta);
    TPNGridDataLink::De(DBGrd_Consulta)
        ->DefinirColunas({ { u"ASSUNTO"_s, u"Assunto"_s, 260 }, { u"MENSAGEM"_s, u"Mensagem"_s, 420 },
            { u"DATA_HORA"_s, u"Data/Hora"_s, 140 } });
    TPN_Botao::LigarClique(Btn_Pesquisar, this, [this] { Btn_PesquisarClick(); });
    TPN_Botao::LigarClique(Btn_LimparPesquisa, this, [this] { Btn_LimparPesquisaClick(); });
    BtnEd_Empresa->OnButtonClick
        = [this](QObject *) { ExecutarProtegido(this, [this] { ConsultarEmpresa(); }); };
    connect(BtnEd_Empresa, &QLineEdit::editingFinished, this,
        [this] { ExecutarProtegido(this, [this] { BtnEd_EmpresaExit(); }); });
    connect(DBGrd_Consulta, &QAbstractItemView::doubleClicked, this,
        [this] { ExecutarProtegido(this, [this] { DBGrd_ConsultaDblClick(); }); });
    connect(PgCtrl_Configuracao, &QTabWidget::currentChanged, this,
        [this] { ExecutarProtegido(this, [this] { PgCtrl_ConfiguracaoChange(); }); });
    Lbl_Link->OnClick = [this](QObject *) {
        ExecutarProtegido(this, [this] { T_AlertConfig::AbrirLink(Lbl_Link->text()); });
    };
    Img_Imagem->OnDblClick = [this](QObject *) { TAlertaImagem::Abrir(FFile); };
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        ExecutarProtegido(this, [&] { FormKeyDown(Sender, Key, Shift); });
    };
}

void TfCns_NotificacaoRecebida::showEvent(QShowEvent *pEvento)
{
    TPNForm::showEvent(pEvento);
    TPN_Interface::SetupInterface(this);
}

void TfCns_NotificacaoRecebida::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    const bool naConsulta = PgCtrl_Configuracao->currentWidget() == TbSht_Consulta;
    if (Key == VK_F5 && focusWidget() == BtnEd_Empresa) {
        Key = 0;
        ConsultarEmpresa();
        return;
    }
    if (Key == VK_RETURN && naConsulta && focusWidget() == DBGrd_Consulta && TemLinhaAtual()) {
        Key = 0;
        PgCtrl_Configuracao->setCurrentWidget(TbSht_Principal);
        return;
    }
    if (Key == VK_ESCAPE && !naConsulta) {
        Key = 0;
        PgCtrl_Configuracao->setCurrentWidget(TbSht_Consulta);
        TPN_Interface::SetFocus(DBGrd_Consulta);
        return;
    }
    TPN_Interface::KeyDown(Sender, Key, Shift, nullptr, nullptr, nullptr, nullptr, nullptr,
        naConsulta ? Btn_LimparPesquisa : nullptr);
}

void TfCns_NotificacaoRecebida::Btn_PesquisarClick()
{
    if (!Ed_Assunto->text().trimmed().isEmpty())
        FConsulta->SetAssunto(Ed_Assunto->text().trimmed());
    if (!Ed_Mensagem->text().trimmed().isEmpty())
        FConsulta->SetMensagem(Ed_Mensagem->text().trimmed());
    if (!BtnEd_Empresa->text().trimmed().isEmpty())
        FConsulta->SetEmpresa(BtnEd_Empresa->text().trimmed().toInt());
    if (DataPreenchida(MskEd_DtIni) && DataPreenchida(MskEd_DtFim)) {
        FConsulta->SetDataInicial(DataHora(MskEd_DtIni, u" 00:00:00"_s));
        FConsulta->SetDataFinal(DataHora(MskEd_DtFim, u" 23:59:59"_s));
    }
    if (CmbBox_Tipo->currentText() != kTodos)
        FConsulta->SetTipoEnvio(quint8(CmbBox_Tipo->currentIndex()));
    try {
        FConsulta->Abrir();
    } catch (...) {
        FConsulta->LimpaFiltro();
        throw;
    }
}

void TfCns_NotificacaoRecebida::Btn_LimparPesquisaClick()
{
    Ed_Assunto->clear();
    Ed_Mensagem->clear();
    BtnEd_Empresa->clear();
    MskEd_DtIni->clear();
    MskEd_DtFim->clear();
    Lbl_EmpresaConsulta->clear();
    FConsulta->Fechar(true);
    TPN_Interface::SetFocus(BtnEd_Empresa);
    CmbBox_Tipo->setCurrentIndex(CmbBox_Tipo->findText(kTodos));
}

void TfCns_NotificacaoRecebida::ConsultarEmpresa()
{
    const int empresa = TPN_Consulta::Empresa(QString());
    if (empresa == 0)
        return;
    BtnEd_Empresa->setText(QString::number(empresa));
    BtnEd_EmpresaExit();
    MoverFocoAdiante(this);
}

void TfCns_NotificacaoRecebida::BtnEd_EmpresaExit()
{
    const QString texto = BtnEd_Empresa->text().trimmed();
    const Variant nome = texto.isEmpty()
        ? Variant()
        : TBaseDadosPadrao::BD()->GetLookup(Variant(texto.toInt()), u"ID"_s, u"CADASTRO"_s, u"FANTASIA"_s,
            u"CHK_EMPRESA = 'S' AND STATUS = 1"_s);
    if (nome.IsNullOrEmpty()) {
        BtnEd_Empresa->clear();
        Lbl_EmpresaConsulta->clear();
    } else {
        Lbl_EmpresaConsulta->setText(nome.AsString());
    }
}

bool TfCns_NotificacaoRecebida::TemLinhaAtual() const
{
    const TDataSet *dados = FConsulta->DtSet();
    return dados->Active() && !dados->IsEmpty();
}

void TfCns_NotificacaoRecebida::DBGrd_ConsultaDblClick()
{
    if (!TemLinhaAtual())
        return;
    TDataSet &dados = *FConsulta->DtSet();
    TAlert alerta;
    alerta.FTipo = dados.FieldByName(u"TIPO"_s).AsInteger();
    alerta.ID = dados.FieldByName(u"ID"_s).AsInteger();
    alerta.FMetaData = dados.FieldByName(u"METADATA"_s).AsString();
    alerta.FTitulo = dados.FieldByName(u"ASSUNTO"_s).AsString();
    alerta.FMensagem = dados.FieldByName(u"MENSAGEM"_s).AsString();
    TOtr_GlobalAlert &servico = TOtr_GlobalAlert::getInstance();
    if (const T_AlertConfig *tratamento = servico.AlertClass(alerta.FTipo); tratamento && tratamento->Event())
        tratamento->Event()(alerta.FMetaData);
    else
        servico.OpenDialog(alerta);
}

void TfCns_NotificacaoRecebida::PgCtrl_ConfiguracaoChange()
{
    if (PgCtrl_Configuracao->currentWidget() != TbSht_Principal)
        return;
    if (TemLinhaAtual()) {
        CarregarDetalhes();
        return;
    }
    Pn_Link->hide();
    Pn_Imagem->hide();
    Lbl_Empresa->clear();
}

void TfCns_NotificacaoRecebida::CarregarDetalhes()
{
    const int tipo = FConsulta->getTipoFromMetaData();
    const QString dados = FConsulta->getDadosFromMetaData();
    Pn_Imagem->setVisible(tipo == TAlrTpEnvio_Imagem);
    Pn_Link->setVisible(tipo == TAlrTpEnvio_Link);
    Img_Imagem->clear();
    Lbl_Link->clear();
    if (tipo == TAlrTpEnvio_Link)
        Lbl_Link->setText(dados);
    const TField &empresa = FConsulta->DtSet()->FieldByName(u"FK_EMPRESA"_s);
    Lbl_Empresa->setText(empresa.IsNull()
            ? QString()
            : TBaseDadosPadrao::BD()
                  ->GetLookup(Variant(empresa.AsInteger()), u"ID"_s, u"CADASTRO"_s, u"RAZAO_SOCIAL"_s)
                  .AsString());
    if (tipo == TAlrTpEnvio_Imagem)
        CarregarImagem(dados);
}

void TfCns_NotificacaoRecebida::CarregarImagem(const QString &pDados)
{
    TAlertaImagem::Apagar(FExtensao);
    FFile.clear();
    FExtensao.clear();
    TAlertaImagem imagem = TAlertaImagem::Gravar(pDados);
    FFile = imagem.Arquivo;
    FExtensao = imagem.Extensao;
    if (imagem.Imagem.width() > kLarguraImagem)
        imagem.Imagem = imagem.Imagem.scaledToWidth(kLarguraImagem, Qt::SmoothTransformation);
    Img_Imagem->setPixmap(QPixmap::fromImage(imagem.Imagem));
}
