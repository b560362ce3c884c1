// The filter screen of a dynamic report, built at run time from the report's filter rows: one
// row per filter (its caption and the controls of its data type) and "Gerar", which turns what
// was entered into named parameters and hands them to the installed report runner.

#include "reports/TOtr_RelatorioDinamico.h"
#include "core/TMensagemDaCausa.h"
#include "reports/TRel_VisualizadorDinamicoBackground.h"

#include "access/TPN_Mensagem.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/IMainForm.h"
#include "core/Rtl_DateTime.h"
#include "core/Rtl_Format.h"
#include "core/TExceptions.h"
#include "core/TPN_String.h"
#include "core/TRelDinamicoTipoLkpTexto.h"
#include "data/TAbsDataBase.h"
#include "data/TBaseDadosPadrao.h"
#include "widgets/TPNAlinhamento.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNForm.h"
#include "widgets/TPNTeclado.h"
#include "core/TTipoComum.h"
#include "ui_vcl/grids/TMultiSelect.h"
#include "ui_vcl/links/T_LinkDynamicLabel.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TLarguraMascara.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"

#include <QCoreApplication>
#include <QSpinBox>

#include <algorithm>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using D = TRelDinamicoTipoDado;
using K = TRelDinamicoTipoLkp;

constexpr int kTopoInicial = 10;
constexpr int kAlturaLinha = 28;
// A combo box is a little taller than an edit.
constexpr int kFolgaCombo = 2;
constexpr int kEsquerda = 10;
constexpr int kEspaco = 5;
constexpr int kAltura = 21;
constexpr int kLarguraRotulo = 130;
constexpr int kLarguraCodigo = 70;
constexpr int kLarguraTexto = 448;
constexpr int kLarguraData = 82;
constexpr int kLarguraDescricao = 375;
constexpr int kLarguraA = 20;
// "Ano" in the bold themes.
constexpr int kLarguraAno = 30;
constexpr int kLarguraOpcoesData = 150;
constexpr int kLarguraMes = 100;
constexpr int kLarguraPesquisaLista = 50;
constexpr int kAlturaLista = 26;
constexpr int kTagDescricaoLookup = 12;
constexpr int kLarguraBotao = 90;
constexpr int kAlturaBotao = 24;

const QString kMascaraData = u"99/99/9999;1; "_s;
const QString kDataVazia = u"/  /"_s;
const QString kSim = u"Sim"_s;
const QString kNao = u"Não"_s;
const QString kContate = u" Contate a Norvia Sistemas."_s;
const QStringList kMeses { u"Janeiro"_s, u"Fevereiro"_s, u"Março"_s, u"Abril"_s, u"Maio"_s, u"Junho"_s,
    u"Julho"_s, u"Agosto"_s, u"Setembro"_s, u"Outubro"_s, u"Novembro"_s, u"Dezembro"_s };

// The background runner of stored layouts, unless a caller installed another.
TOtr_RelatorioDinamico::TExecutorRelatorio ExecutorPadrao()
{
    return [](int pRelatorioItemID, const QStringList &pNomes, const QVariantList &pValores,
               const QString &pCaption) {
        TRel_VisualizadorDinamicoBackground::SetReportForm(pRelatorioItemID, pNomes, pValores, pCaption);
    };
}

TOtr_RelatorioDinamico::TExecutorRelatorio &Executor()
{
    static TOtr_RelatorioDinamico::TExecutorRelatorio executor = ExecutorPadrao();
    return executor;
}

[[noreturn]] void ErroInterno(const QString &pTexto)
{
    throw TExceptionErroInterno(pTexto + kContate);
}

QStringList Rotulos(const QList<TOpcaoEnumerada> &pOpcoes)
{
    QStringList rotulos;
    for (const TOpcaoEnumerada &opcao : pOpcoes)
        rotulos.append(opcao.Rotulo);
    return rotulos;
}

QString ValorDaOpcao(const TFiltro &pFiltro, const QComboBox &pCombo)
{
    const QList<TOpcaoEnumerada> opcoes = OpcoesEnumeradas(pFiltro.TipoEnumerado);
    const int indice = pCombo.currentIndex();
    return indice >= 0 && indice < opcoes.size() ? opcoes[indice].Valor : QString();
}

bool EhDataEdit(const QWidget *pControle)
{
    const auto *mascara = qobject_cast<const TPNMaskEdit *>(pControle);
    return mascara && mascara->EditMask() == kMascaraData;
}

// Combo boxes, labels and a missing control never count as empty.
bool Vazio(const QWidget *pControle)
{
    if (!pControle)
        return false;
    if (const auto *lista = qobject_cast<const TMultiSelect *>(pControle))
        return lista->Count() == 0;
    if (EhDataEdit(pControle))
        return static_cast<const TPNMaskEdit *>(pControle)->TextoMascarado().trimmed() == kDataVazia;
    if (const auto *edit = qobject_cast<const QLineEdit *>(pControle))
        return edit->text().trimmed().isEmpty();
    if (const auto *spin = qobject_cast<const QSpinBox *>(pControle))
        return spin->cleanText().trimmed().isEmpty();
    return false;
}

QString SimNao(const QWidget *pCombo)
{
    const auto *combo = qobject_cast<const QComboBox *>(pCombo);
    return combo && combo->currentText() == kSim ? u"S"_s : u"N"_s;
}

// A description that came back: a number other than 0, a text that is not blank or a date.
bool DescricaoEncontrada(const Variant &pValor)
{
    if (pValor.IsNullOrEmpty())
        return false;
    if (pValor.IsDateTime())
        return true;
    switch (pValor.Value().typeId()) {
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return !pValor.AsString().trimmed().isEmpty();
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return true;
    default:
        return pValor.AsFloat() != 0;
    }
}

// The kinds whose chips link to their record screens in the generic edition.
bool ExibeLinkDoTipo(K pTipo)
{
    static const QList<int> tipos = [] {
        QList<int> lista { 1, 4, 6, 7, 10, 11, 14, 15, 16, 18, 19, 22, 23, 26, 27, 28, 29, 30, 32, 33, 36, 37,
            39, 40, 41, 43, 45, 46, 47, 48, 49, 54, 56, 57, 58, 101, 102, 104 };
        for (const auto &[de, ate] :
            { std::pair { 60, 69 }, { 71, 74 }, { 80, 88 }, { 90, 98 }, { 106, 124 } })
            for (int tipo = de; tipo <= ate; ++tipo)
                lista.append(tipo);
        return lista;
    }();
    return tipos.contains(int(pTipo));
}

// The record screen a chip of the kind opens, and whether it gets the key (or 0) as its extra
// value; kinds missing here open nothing.
struct TTelaDoLink {
    QString Tela;
    enum class TExtra : quint8 { Nulo, Zero, Chave } Extra = TExtra::Nulo;
};

const std::map<int, TTelaDoLink> &TelasDosLinks()
{
    using E = TTelaDoLink::TExtra;
    static const std::map<int, TTelaDoLink> telas {
        { 1, { u"TfCad_Banco"_s } },
        { 4, { u"TfCad_CFOp"_s } },
        { 6, { u"TfCad_Cartao"_s } },
        { 7, { u"TfCad_CentroCusto"_s } },
        { 10, { u"TfCad_ClassificacaoFiscal"_s } },
        { 11, { u"TfCad_Cliente"_s } },
        { 14, { u"TfMov_ContaReceber"_s } },
        { 15, { u"TfMov_ContaReceber"_s } },
        { 16, { u"TfCad_ContaCorrente"_s } },
        { 18, { u"TfCad_Departamento"_s } },
        { 19, { u"TfCad_ECF"_s } },
        { 22, { u"TfCad_Empresa"_s } },
        { 23, { u"TfCad_EmpresaGrupo"_s } },
        { 26, { u"TfCad_FCP"_s } },
        { 27, { u"TfCad_FaturaPrazo"_s } },
        { 28, { u"TfCad_Fornecedor"_s } },
        { 29, { u"TfCad_Funcao"_s } },
        { 30, { u"TfCad_Funcionario"_s } },
        { 32, { u"TfCad_ICMS"_s } },
        { 33, { u"TfCad_Laboratorio"_s } },
        { 36, { u"TfCad_Moeda"_s } },
        { 37, { u"TfMov_NotaFiscal"_s } },
        { 39, { u"TfCad_OperacaoFinanceira"_s } },
        { 40, { u"TfCad_Operacao_ST"_s } },
        { 41, { u"TfCad_PedidoSituacao"_s } },
        { 43, { u"TfCad_Produto"_s } },
        { 45, { u"TfCad_ProdutoCor"_s } },
        { 46, { u"TfCad_ProdutoEspecificacao"_s } },
        { 47, { u"TfCad_ProdutoFiscalGrupo"_s } },
        { 48, { u"TfCad_ProdutoGrade"_s } },
        { 49, { u"TfCad_ProdutoGrupoSubGrupo"_s, E::Zero } },
        { 54, { u"TfCad_ProdutoMarca"_s } },
        { 56, { u"TfCad_ProdutoGrupoSubGrupo"_s } },
        { 57, { u"TfCad_ProdutoTamanho"_s } },
        { 58, { u"TfCad_Unidade"_s } },
        { 60, { u"TfCad_Ramo_Atividade"_s } },
        { 61, { u"TfCad_Regiao"_s } },
        { 62, { u"TfCad_Servico"_s } },
        { 63, { u"TfCad_ReducaoICMSST"_s } },
        { 64, { u"TfCad_TabelaPreco"_s } },
        { 65, { u"TfCad_TerminalPDV"_s } },
        { 66, { u"TfCad_TerminalPDV"_s, E::Chave } },
        { 67, { u"TfCad_TipoPagamento"_s } },
        { 68, { u"TfCfg_TipoPedido"_s } },
        { 69, { u"TfCad_Transportadora"_s } },
        { 71, { u"TfCad_Usuario"_s } },
        { 72, { u"TfCad_Funcionario"_s } },
        { 73, { u"TfCad_Funcionario"_s } },
        { 74, { u"TfCad_Funcionario"_s } },
        { 80, { u"TfCad_ProdutoDepartamento"_s } },
        { 81, { u"TfCad_GrupoVenda"_s } },
        { 82, { u"TfCad_UsuarioPerfil"_s } },
        { 83, { u"TfMov_CompraPedido"_s } },
        { 84, { u"TfCad_CEST"_s } },
        { 85, { u"TfCad_SatEquipamento"_s } },
        { 86, { u"TfCad_ControleEntrega"_s } },
        { 87, { u"TfCad_Escola"_s } },
        { 88, { u"TfCad_Serie"_s } },
        { 90, { u"TfCad_ProdutoGradeDinamico"_s } },
        { 91, { u"TfCad_LayOutEtiqueta"_s } },
        { 92, { u"TfCad_LayOutEtiquetaNFE"_s } },
        { 93, { u"TfCad_BalancaEletronica"_s } },
        { 94, { u"TfMov_ListaVenda"_s } },
        { 95, { u"TfMov_ListaEscolar"_s } },
        { 96, { u"TfMov_CompraPedido"_s, E::Zero } },
        { 97, { u"TfCad_ContaCorrenteBoleto"_s } },
        { 98, { u"TfCad_PedidoPromocao"_s } },
        { 101, { u"TfMov_ChequeRecebido"_s } },
        { 102, { u"TfCad_CadastroGrupoEstoque"_s } },
        { 104, { u"TfCad_CentroCusto"_s, E::Chave } },
        { 106, { u"TfCad_ClassificacaoFiscal"_s, E::Chave } },
    };
    return telas;
}

// A bad initial value leaves the control as it was and tells the user; the screen is built on.
template <typename TAcao> void AplicarInicial(TAcao &&pAcao)
{
    try {
        pAcao();
    } catch (const Exception &erro) {
        TPN_Mensagem::Toast(MensagemDaCausa(erro));
    }
}

void AplicarIndice(QComboBox *pCombo, const QString &pValor)
{
    if (pValor.trimmed().isEmpty())
        return;
    AplicarInicial([&] {
        const int indice = Rtl::StrToInt(pValor.trimmed());
        if (indice < 0 || indice >= pCombo->count())
            throw EConvertError(u"'%1' não é uma opção de %2"_s.arg(pValor, pCombo->objectName()));
        pCombo->setCurrentIndex(indice);
    });
}

void AplicarData(TPNMaskEdit *pEdit, const QString &pValor)
{
    if (pValor.trimmed().isEmpty())
        return;
    AplicarInicial([&] {
        try {
            pEdit->setText(Rtl::DateToStr(Rtl::StrToDate(pValor.trimmed())));
        } catch (...) {
            pEdit->clear();
            throw;
        }
    });
}

} // namespace

// Builds the rows of one screen: each row at its top, its controls left to right.
class TConstrutorTelaFiltros {
public:
    TConstrutorTelaFiltros(TOtr_RelatorioDinamico &pDono, TPNForm *pForm, QWidget *pConteudo)
        : FDono(pDono)
        , FForm(pForm)
        , FConteudo(pConteudo)
    {
    }

    void Construir(const QList<TFiltro *> &pFiltros)
    {
        for (TFiltro *filtro : pFiltros) {
            if (filtro != pFiltros.first())
                FTopo += kAlturaLinha + (FLinhaComCombo ? kFolgaCombo : 0);
            Linha(*filtro);
        }
        auto *gerar = FForm->Criar<TPNButton>(u"Btn_Gerar"_s, FConteudo);
        gerar->setText(u"Gerar"_s);
        gerar->setGeometry(kEsquerda, FTopo + kAlturaLinha, kLarguraBotao, kAlturaBotao);
        TPN_Botao::LigarClique(gerar, FForm, [dono = &FDono, gerar] { dono->GerarClick(gerar); });
        FConteudo->resize(std::max(FLarguraMaxima, kEsquerda + kLarguraBotao) + kEsquerda,
            FTopo + kAlturaLinha + kAlturaBotao + kEsquerda);
    }

private:
    void Linha(TFiltro &pFiltro)
    {
        FHolder = FForm->Criar<TFiltroHolder>(QString());
        FHolder->FFiltro = &pFiltro;
        FEsquerda = kEsquerda;
        FLinhaComCombo = false;
        const QString id = QString::number(pFiltro.ID);
        auto *rotulo = Controle<TPNLabel>(u"Lbl_Descricao"_s + id, kLarguraRotulo);
        rotulo->setText(TOtr_RelatorioDinamico::FormatarDescricao(pFiltro.Descricao));
        rotulo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        if (!pFiltro.FiltroManual) {
            pFiltro.ControlA = ComboSimNao(pFiltro);
            return;
        }
        switch (pFiltro.TipoDado) {
        case D::RelDinTpDt_Integer:
        case D::RelDinTpDt_String:
            pFiltro.ControlA = Texto(pFiltro);
            break;
        case D::RelDinTpDt_DataPeriodo:
            Periodo(pFiltro);
            break;
        case D::RelDinTpDt_Enumerado:
        case D::RelDinTpDt_EnumeradoSemTodos:
            pFiltro.ControlA = Enumerado(pFiltro);
            break;
        case D::RelDinTpDt_Lookup:
            Lookup(pFiltro);
            break;
        case D::RelDinTpDt_Data: {
            auto *data = DataEdit(u"MskEd_Data"_s + id);
            AplicarData(data, pFiltro.ValorInicialConvertido());
            pFiltro.ControlA = data;
            break;
        }
        case D::RelDinTpDt_LookupLista:
            pFiltro.ControlA = LookupLista(pFiltro);
            break;
        case D::RelDinTpDt_SimNao:
            pFiltro.ControlA = ComboSimNao(pFiltro);
            break;
        case D::RelDinTpDt_DataPeriodoComposto: {
            auto *opcoes = Combo(
                u"CmbBox_Data"_s + id, kLarguraOpcoesData, Rotulos(OpcoesEnumeradas(pFiltro.TipoEnumerado)));
            pFiltro.ControlC = opcoes;
            Periodo(pFiltro);
            break;
        }
        case D::RelDinTpDt_DataMesAno:
            MesAno(pFiltro);
            break;
        }
    }

    // Creates a control owned by the screen at the row's next place and ties it to the filter.
    template <class T>
    T *Controle(const QString &pNome, int pLargura, int pAltura = kAltura, int pMargemEsquerda = 0,
        int pMargemDireita = 0)
    {
        T *controle = FForm->Criar<T>(pNome, FConteudo);
        controle->setGeometry(FEsquerda + pMargemEsquerda, FTopo, pLargura, pAltura);
        FEsquerda += pMargemEsquerda + pLargura + pMargemDireita + kEspaco;
        FLarguraMaxima = std::max(FLarguraMaxima, FEsquerda);
        FHolder->FComponents.append(controle);
        return controle;
    }

    TPNEdit *Texto(const TFiltro &pFiltro)
    {
        const bool inteiro = pFiltro.TipoDado == D::RelDinTpDt_Integer;
        auto *edit = Controle<TPNEdit>(
            u"Ed_"_s + QString::number(pFiltro.ID), inteiro ? kLarguraCodigo : kLarguraTexto);
        MaiusculasAoDigitar(*edit);
        if (inteiro)
            edit->OnKeyPress
                = [](QObject *Sender, QChar &Key) { TPN_Interface::KeyPressNumeric(Sender, Key); };
        edit->setText(pFiltro.ValorInicialConvertido());
        return edit;
    }

    // The designed width, or the width a whole date takes in the font the theme gives the
    // edit, beside the calendar icon that will stand inside its right end, when that is more,
    // so that its first digit is never cut.
    int LarguraData() const
    {
        TPNMaskEdit medida;
        QFont fonte = FForm->font();
        if (!CoresSistema().FontName.isEmpty())
            fonte.setFamily(CoresSistema().FontName);
        medida.setFont(fonte);
        medida.AplicarMascara(kMascaraData);
        return std::max(kLarguraData, LarguraDoValorMascarado(medida) + kAltura + 2);
    }

    TPNMaskEdit *DataEdit(const QString &pNome)
    {
        auto *edit = Controle<TPNMaskEdit>(pNome, LarguraData());
        edit->AplicarMascara(kMascaraData);
        edit->OnExit = [](QObject *Sender) { TPN_Interface::ExitDateValid(Sender); };
        return edit;
    }

    void Periodo(TFiltro &pFiltro)
    {
        const QString id = QString::number(pFiltro.ID);
        auto *inicio = DataEdit(u"MskEd_DataIni"_s + id);
        auto *a = Controle<TPNLabel>(u"Lbl_a"_s + id, kLarguraA);
        a->setText(u"a"_s);
        a->setAlignment(Qt::AlignCenter);
        auto *fim = DataEdit(u"MskEd_DataFim"_s + id);
        AplicarData(inicio, pFiltro.ValorInicialConvertido());
        AplicarData(fim, pFiltro.ValorInicial2Convertido());
        pFiltro.ControlA = inicio;
        pFiltro.ControlB = fim;
    }

    TPNComboBox *Combo(const QString &pNome, int pLargura, const QStringList &pItens, int pMargemEsquerda = 0,
        int pMargemDireita = 0)
    {
        auto *combo = Controle<TPNComboBox>(pNome, pLargura, kAltura, pMargemEsquerda, pMargemDireita);
        combo->addItems(pItens);
        combo->setCurrentIndex(pItens.isEmpty() ? -1 : 0);
        FLinhaComCombo = true;
        return combo;
    }

    TPNComboBox *Enumerado(const TFiltro &pFiltro)
    {
        auto *combo = Combo(u"CmbBox_"_s + QString::number(pFiltro.ID), kLarguraTexto,
            Rotulos(OpcoesEnumeradas(pFiltro.TipoEnumerado)));
        AplicarIndice(combo, pFiltro.ValorInicialConvertido());
        return combo;
    }

    TPNComboBox *ComboSimNao(const TFiltro &pFiltro)
    {
        auto *combo = Combo(u"CmbBox_SimNao"_s + QString::number(pFiltro.ID), kLarguraCodigo, { kSim, kNao });
        AplicarIndice(combo, pFiltro.ValorInicialConvertido());
        return combo;
    }

    void MesAno(TFiltro &pFiltro)
    {
        const QString id = QString::number(pFiltro.ID);
        auto *mes = Combo(u"CmbBox_Data"_s + id, kLarguraMes, kMeses, 1, 20);
        auto *rotulo = Controle<TPNLabel>(u"LblAno_"_s + id, kLarguraAno);
        rotulo->setText(u"Ano"_s);
        auto *ano = Controle<QSpinBox>(u"SpinEd_"_s + id, kLarguraCodigo, kAltura, 10);
        ano->setRange(1, 3000);
        ano->setValue(Rtl::YearOf(TBaseDadosPadrao::BD()->GetDateTime()));
        AplicarIndice(mes, pFiltro.ValorInicialConvertido());
        if (!pFiltro.ValorInicial2.trimmed().isEmpty())
            AplicarInicial([&] { ano->setValue(Rtl::StrToInt(pFiltro.ValorInicial2.trimmed())); });
        pFiltro.ControlA = mes;
        pFiltro.ControlB = ano;
    }

    void Lookup(TFiltro &pFiltro)
    {
        const QString id = QString::number(pFiltro.ID);
        auto *codigo = Controle<TPNButtonEdit>(u"BtnEd_"_s + id, kLarguraCodigo);
        auto *descricao = Controle<TPNLabel>(u"Lkp_"_s + id, kLarguraDescricao);
        descricao->SetTag(kTagDescricaoLookup);
        descricao->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        pFiltro.ControlA = codigo;
        pFiltro.ControlB = descricao;
        TOtr_RelatorioDinamico *dono = &FDono;
        codigo->OnKeyPress = [](QObject *Sender, QChar &Key) { TPN_Interface::KeyPressNumeric(Sender, Key); };
        codigo->OnExit = [dono](QObject *Sender) { dono->LookupExit(Sender); };
        codigo->OnButtonClick = [dono](QObject *Sender) { dono->LookupButtonClick(Sender); };
        TPN_Interface::setLink(descricao, codigo, pFiltro.TipoLookup);
        if (pFiltro.TipoLookup == K::RelDinTpLkp_Empresa) {
            codigo->setEnabled(GSysCfg().Geral.MultiEmpresa);
            if (const int empresa = GSysCfg().Geral.CfgDefault().EmpresaId; empresa != 0)
                Digitar(codigo, QString::number(empresa));
        }
        const QString inicial = pFiltro.ValorInicialConvertido();
        if (!inicial.isEmpty())
            Digitar(codigo, inicial);
    }

    // As if typed and left: the description is resolved.
    void Digitar(TPNButtonEdit *pCodigo, const QString &pTexto)
    {
        pCodigo->setText(pTexto);
        FDono.LookupExit(pCodigo);
    }

    TMultiSelect *LookupLista(const TFiltro &pFiltro)
    {
        auto *lista
            = Controle<TMultiSelect>(u"Multi_"_s + QString::number(pFiltro.ID), kLarguraTexto, kAlturaLista);
        lista->SetButtonAlign(TMultiSelect::TAlinhamento::alEsquerda);
        lista->SetButtonTabStop(false);
        lista->SetTabPrimario(TMultiSelect::TTabOrdem::tbEdit);
        lista->SetEditVisible(true);
        lista->SetEditTabStop(true);
        lista->SetEditWidth(kLarguraPesquisaLista);
        lista->SetInsereValorRepetido(false);
        if (ExibeLinkDoTipo(pFiltro.TipoLookup))
            lista->SetExibeSetLink(TPN_Interface::CopyrightAtual() == u"NorviaGenerico"_s);
        TOtr_RelatorioDinamico *dono = &FDono;
        lista->edtOnKeyPress
            = [](QObject *Sender, QChar &Key) { TPN_Interface::KeyPressNumeric(Sender, Key); };
        lista->edtOnKeyDown = [dono](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
            dono->LookupListaKeyDown(Sender, Key, Shift);
        };
        lista->OnClickButton = [dono, lista](QObject *) { dono->LookupListaButtonClick(lista); };
        lista->OnClickLinkButton = [dono](QObject *Sender) { dono->LookupListaClickLink(Sender); };
        for (const QString &codigo : pFiltro.ValorInicialConvertido().split(u',', Qt::SkipEmptyParts)) {
            lista->SetEditText(codigo.trimmed());
            quint16 enter = TPNTeclado::VK_RETURN;
            FDono.LookupListaKeyDown(lista, enter, {});
        }
        return lista;
    }

    TOtr_RelatorioDinamico &FDono;
    TPNForm *FForm;
    QWidget *FConteudo;
    TFiltroHolder *FHolder = nullptr;
    int FTopo = kTopoInicial;
    int FEsquerda = kEsquerda;
    int FLarguraMaxima = 0;
    bool FLinhaComCombo = false;
};

namespace {

// The filter of a control, through the holders of the screen it sits on.
TFiltro &FiltroDe(QObject *pControle)
{
    auto *widget = qobject_cast<QWidget *>(pControle);
    TFiltro *filtro = widget ? TFiltroHolder::FiltroDoControle(FormOf(widget), pControle) : nullptr;
    if (!filtro)
        ErroInterno(u"Filtro não encontrado para este campo."_s);
    return *filtro;
}

// The value a control gives its parameter; pAtivacao turns "N" for an enumeration on "Todos".
QString ValorDoControle(const TFiltro &pFiltro, const QWidget *pControle, QString &pAtivacao)
{
    switch (pFiltro.TipoDado) {
    case D::RelDinTpDt_SimNao:
        return SimNao(pControle);
    case D::RelDinTpDt_Enumerado:
    case D::RelDinTpDt_EnumeradoSemTodos: {
        const QString valor = ValorDaOpcao(pFiltro, *static_cast<const QComboBox *>(pControle));
        if (valor.isEmpty() || valor == u"-1"_s)
            pAtivacao = u"N"_s;
        return valor;
    }
    case D::RelDinTpDt_LookupLista: {
        QStringList chaves;
        for (const Variant &chave : static_cast<const TMultiSelect *>(pControle)->RetornarListaKey())
            chaves.append(chave.AsString());
        return chaves.join(u',');
    }
    case D::RelDinTpDt_DataMesAno:
        if (const auto *mes = qobject_cast<const QComboBox *>(pControle))
            return QString::number(mes->currentIndex() + 1);
        return static_cast<const QSpinBox *>(pControle)->text();
    case D::RelDinTpDt_Integer:
    case D::RelDinTpDt_String:
    case D::RelDinTpDt_DataPeriodo:
    case D::RelDinTpDt_Lookup:
    case D::RelDinTpDt_Data:
    case D::RelDinTpDt_DataPeriodoComposto:
        if (EhDataEdit(pControle))
            return static_cast<const TPNMaskEdit *>(pControle)->TextoMascarado();
        return static_cast<const QLineEdit *>(pControle)->text();
    }
    ErroInterno(u"Tipo de dado não implementado."_s);
}

// The periods and the month with its year fill a second parameter.
bool ComSegundoValor(TRelDinamicoTipoDado pTipo)
{
    return pTipo == D::RelDinTpDt_DataPeriodo || pTipo == D::RelDinTpDt_DataPeriodoComposto
        || pTipo == D::RelDinTpDt_DataMesAno;
}

void ExigirPreenchido(const TFiltro &pFiltro)
{
    for (QWidget *controle : { pFiltro.ControlA.data(), pFiltro.ControlB.data() }) {
        if (!Vazio(controle))
            continue;
        if (auto *lista = qobject_cast<TMultiSelect *>(controle))
            lista->SetEditFocus();
        else
            TPN_Interface::SetFocus(controle);
        throw TExceptionValidacao(u"O filtro '"_s
            + TOtr_RelatorioDinamico::FormatarDescricao(pFiltro.Descricao) + u"' é obrigatório."_s);
    }
}

} // namespace

// ---- the screen ------------------------------------------------------------------------------

void TOtr_RelatorioDinamico::SetExecutorRelatorio(TExecutorRelatorio pExecutor)
{
    Executor() = pExecutor ? std::move(pExecutor) : ExecutorPadrao();
}

QString TOtr_RelatorioDinamico::FormatarDescricao(const QString &pTexto)
{
    QString texto = TPN_String::SemAcento(pTexto.trimmed()).toLower();
    if (texto.isEmpty())
        return texto;
    texto[0] = texto[0].toUpper();
    if (const qsizetype d = texto.indexOf(u"(d)"_s); d >= 0)
        texto.replace(d, 3, u"(D)"_s);
    if (texto.count(u' ') == 1) {
        const qsizetype depois = texto.indexOf(u' ') + 1;
        if (depois < texto.size())
            texto[depois] = texto[depois].toUpper();
    }
    return texto;
}

TPNForm *TOtr_RelatorioDinamico::TelaAberta(const QString &pNome)
{
    for (TPNForm *form : TPNForm::Forms())
        if (form->objectName() == pNome)
            return form;
    return nullptr;
}

TPNForm *TOtr_RelatorioDinamico::CriarFormRelatorio(const TSysRelatorio &pRelatorio, const QString &pNome)
{
    TPNForm *criado = nullptr;
    TPN_Interface::CreateFormInstance(
        [&]() -> TPNForm * {
            // Freed when building fails half-way.
            auto dono = std::make_unique<TPNForm>(nullptr);
            TPNForm *form = dono.get();
            form->setObjectName(pNome);
            form->SetCaption(FormatarDescricao(pRelatorio.DESCRICAO));
            form->SetBorderStyle(TFormBorderStyle::bsNone);
            form->SetPosition(TPosition::poDesigned);
            form->SetKeyPreview(true);
            form->OnKeyDown = [this, form](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
                ExecutarProtegido(form, [&] {
                    LookupKeyDown(form->focusWidget(), Key, Shift);
                    TPN_Interface::KeyDown(Sender, Key, Shift, true);
                });
            };
            auto *config = form->Criar<TConfig>(u"ConfigRelatorioDinamico"_s);
            config->FSysRelatorio = pRelatorio;
            CarregarFiltros(config, pRelatorio);
            auto *scroll = form->Criar<TPNScrollBox>(QString());
            scroll->setFrameShape(QFrame::NoFrame);
            scroll->setWidget(new QWidget);
            Alinhar(scroll, TAlign::alClient);
            CriarFiltros(form, scroll);
            QCoreApplication::processEvents();
            return dono.release();
        },
        nullptr, [&](TPNForm *pForm) { criado = pForm; }, Qt::WindowMaximized, TFormShow::FSw_MdiChild,
        nullptr);
    return criado;
}

void TOtr_RelatorioDinamico::CarregarFiltros(TConfig *pConfig, const TSysRelatorio &pRelatorio)
{
    pConfig->FFiltros = TFiltro::Carregar(pRelatorio.ID, pConfig);
}

void TOtr_RelatorioDinamico::CriarFiltros(TPNForm *pForm, TPNScrollBox *pScrollBox)
{
    const auto *config = qobject_cast<TConfig *>(pForm->FindComponent(u"ConfigRelatorioDinamico"_s));
    TConstrutorTelaFiltros(*this, pForm, pScrollBox->widget()).Construir(config->FFiltros);
    // Every component without a name but the labels is named after its class and place.
    const QList<QObject *> componentes = pForm->Components();
    for (qsizetype i = 0; i < componentes.size(); ++i)
        if (componentes[i]->objectName().isEmpty() && !qobject_cast<QLabel *>(componentes[i]))
            componentes[i]->setObjectName(
                QString::fromLatin1(componentes[i]->metaObject()->className()) + QString::number(i));
}

// ---- generation ------------------------------------------------------------------------------

void TOtr_RelatorioDinamico::GerarClick(QObject *Sender)
{
    auto *form = FormOf(qobject_cast<QWidget *>(Sender));
    const auto *config
        = form ? qobject_cast<TConfig *>(form->FindComponent(u"ConfigRelatorioDinamico"_s)) : nullptr;
    if (!config)
        ErroInterno(u"Relatório Dinamico: TConfig não instanciada."_s);
    QList<TParametro *> parametros;
    const auto parametro = [&](const QString &pNome, const Variant &pValor) {
        auto *novo = new TParametro(form);
        novo->ParametroNome = pNome;
        novo->ParametroValor = pValor;
        parametros.append(novo);
    };
    for (const TFiltro *filtro : config->FFiltros) {
        if (!filtro->FiltroManual) {
            parametro(filtro->ParametroAtivacao, SimNao(filtro->ControlA));
            continue;
        }
        if (filtro->Obrigatorio)
            ExigirPreenchido(*filtro);
        if (Vazio(filtro->ControlA) || Vazio(filtro->ControlB)) {
            parametro(filtro->ParametroNome, Variant::Null());
            parametro(filtro->ParametroAtivacao, u"N"_s);
            continue;
        }
        QString ativacao = u"S"_s;
        const QString valor = ValorDoControle(*filtro, filtro->ControlA, ativacao);
        if (ComSegundoValor(filtro->TipoDado)) {
            QString ignorada;
            parametro(filtro->ParametroNome2, ValorDoControle(*filtro, filtro->ControlB, ignorada));
        }
        if (filtro->TipoDado == D::RelDinTpDt_DataPeriodoComposto)
            ativacao = ValorDaOpcao(*filtro, *static_cast<const QComboBox *>(filtro->ControlC.data()));
        parametro(filtro->ParametroNome, valor);
        parametro(filtro->ParametroAtivacao, ativacao);
    }
    QStringList nomes;
    QVariantList valores;
    for (const TParametro *p : parametros) {
        nomes.append(p->ParametroNome);
        valores.append(p->ParametroValor.ToQVariant());
    }
    Executor()(config->FSysRelatorio.FK_RELATORIO_ITEM, nomes, valores,
        FormatarDescricao(config->FSysRelatorio.DESCRICAO));
}

// ---- lookups ---------------------------------------------------------------------------------

Variant TOtr_RelatorioDinamico::DescricaoDoCodigo(
    TRelDinamicoTipoLkp pTipo, const QString &pNomeCampo, const QString &pCodigo) const
{
    const auto definicao = FFieldLookupDef.find(pTipo);
    if (definicao == FFieldLookupDef.end())
        ErroInterno(u"Lookup não implementado para o campo "_s + pNomeCampo + u'.');
    const TTipoLookupRecord &registro = definicao->second;
    return TBaseDadosPadrao::BD()->GetLookup(
        Variant(pCodigo), registro.Key, registro.Tabela, registro.Result, registro.Condicao);
}

void TOtr_RelatorioDinamico::LookupExit(QObject *Sender)
{
    const TFiltro &filtro = FiltroDe(Sender);
    auto *codigo = qobject_cast<TPNButtonEdit *>(filtro.ControlA.data());
    if (!codigo)
        ErroInterno(u"Componente inválido para campo de Lookup (ControlA)."_s);
    auto *descricao = qobject_cast<TPNLabel *>(filtro.ControlB.data());
    if (!descricao)
        ErroInterno(u"Componente inválido para campo de Lookup (ControlB)."_s);
    const Variant valor = codigo->text().trimmed().isEmpty()
        ? Variant::Null()
        : DescricaoDoCodigo(filtro.TipoLookup, filtro.Descricao, codigo->text().trimmed());
    if (DescricaoEncontrada(valor)) {
        descricao->setText(valor.AsString());
    } else {
        descricao->clear();
        codigo->clear();
    }
}

void TOtr_RelatorioDinamico::LookupButtonClick(QObject *Sender)
{
    const TFiltro &filtro = FiltroDe(Sender);
    auto *codigo = qobject_cast<TPNButtonEdit *>(filtro.ControlA.data());
    if (!codigo)
        ErroInterno(u"Componente inválido para campo de Lookup (ControlA)."_s);
    const QString escolha = TOtr_RelatorioDinamicoUtils::Consultar(FFieldLookupDef, filtro);
    if (escolha.trimmed().isEmpty() || escolha == u"0"_s)
        return;
    codigo->setText(escolha);
    // Resolved here as well: after a modal dialog the focus move may come too late or, with no
    // window active, not at all.
    LookupExit(codigo);
    if (TPNForm *form = FormOf(codigo)) {
        TPN_Interface::SetFocus(codigo);
        MoverFocoAdiante(form);
    }
}

// The screen's key preview passes every key here first: F5 in a lookup's code edit opens its
// lookup.
void TOtr_RelatorioDinamico::LookupKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers)
{
    if (Key != TPNTeclado::VK_F5 || !qobject_cast<TPNButtonEdit *>(Sender))
        return;
    auto *widget = static_cast<QWidget *>(Sender);
    const TFiltro *filtro = TFiltroHolder::FiltroDoControle(FormOf(widget), Sender);
    if (!filtro || filtro->TipoDado != D::RelDinTpDt_Lookup || filtro->ControlA != widget)
        return;
    Key = 0;
    LookupButtonClick(Sender);
}

void TOtr_RelatorioDinamico::LookupListaKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers)
{
    if (Key != TPNTeclado::VK_RETURN && Key != TPNTeclado::VK_F5)
        return;
    auto *lista = qobject_cast<TMultiSelect *>(Sender);
    if (!lista)
        ErroInterno(u"Componente inválido para campo de LookupLista."_s);
    const quint16 tecla = Key;
    Key = 0;
    if (tecla == TPNTeclado::VK_F5) {
        LookupListaButtonClick(lista);
        return;
    }
    const QString codigo = lista->EditText().trimmed();
    if (codigo.isEmpty()) {
        if (TPNForm *form = FormOf(lista))
            MoverFocoAdiante(form);
        return;
    }
    const TFiltro &filtro = FiltroDe(lista);
    const Variant valor = DescricaoDoCodigo(filtro.TipoLookup, TextoTipoLookup(filtro.TipoLookup), codigo);
    if (DescricaoEncontrada(valor) && !valor.IsDateTime())
        lista->Add(valor.AsString(), Variant(codigo));
    lista->SetEditText(QString());
}

void TOtr_RelatorioDinamico::LookupListaButtonClick(QObject *Sender)
{
    auto *lista = qobject_cast<TMultiSelect *>(Sender);
    if (!lista)
        ErroInterno(u"Componente inválido para campo de LookupLista."_s);
    const TFiltro &filtro = FiltroDe(lista);
    lista->SetEditText(TOtr_RelatorioDinamicoUtils::Consultar(FFieldLookupDef, filtro));
    quint16 enter = TPNTeclado::VK_RETURN;
    LookupListaKeyDown(lista, enter, {});
}

void TOtr_RelatorioDinamico::LookupListaClickLink(QObject *Sender)
{
    auto *link = qobject_cast<QWidget *>(Sender);
    TMultiSelect *lista = nullptr;
    for (QWidget *acima = link; acima && !lista; acima = acima->parentWidget())
        lista = qobject_cast<TMultiSelect *>(acima);
    if (!lista)
        ErroInterno(u"Componente inválido para OnClickLink."_s);
    const int indice = lista->Chips().indexOf(static_cast<TPNPanel *>(link->parentWidget()));
    if (indice < 0)
        ErroInterno(u"Componente inválido para OnClickLink."_s);
    const TFiltro &filtro = FiltroDe(lista);
    const auto tela = TelasDosLinks().find(int(filtro.TipoLookup));
    if (tela == TelasDosLinks().end())
        return;
    const int chave = lista->RetornaListaKeyItem(indice).AsInteger();
    Variant extra = Variant::Null();
    if (tela->second.Extra == TTelaDoLink::TExtra::Zero)
        extra = Variant(0);
    else if (tela->second.Extra == TTelaDoLink::TExtra::Chave)
        extra = Variant(chave);
    AbrirTelaRegistrada(tela->second.Tela.toUpper(), true,
        [chave, extra](IRegisterForm &pForm) { pForm.getRegistro(chave, extra); });
}
