#include "lookup/catalogue/TCatalogoPadrao.h"

#include "core/TExceptions.h"
#include "core/TTipoComum.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TDataSet.h"
#include "lookup/IConsultaGenericaDialogo.h"
#include "lookup/TConsultaGenerica.h"
#include "lookup/catalogue/TExecutorConsulta.h"

#include <QModelIndex>
#include <QStyleOptionViewItem>

#include <array>

using namespace Qt::StringLiterals;

namespace TCatalogoPadrao {

void Definir(TConsultaGenerica &pConsulta, const QString &pTitulo, const QString &pSelect,
    const QString &pFiltro, const QString &pOrdem, const QString &pResultado)
{
    pConsulta.vDefinicao.FormCaption = pTitulo;
    pConsulta.vDefinicao.SQLSelect = pSelect;
    pConsulta.vDefinicao.SQLFiltro = pFiltro;
    pConsulta.vDefinicao.SQLOrdem = pOrdem;
    pConsulta.vDefinicao.FieldResult = pResultado;
}

void FiltroTexto(
    TConsultaGenerica &pConsulta, const QString &pCaption, const QString &pCampo, const QString &pSQL)
{
    pConsulta.AddFiltro(pCaption, pCampo, pSQL, TFiltroTipo::TpFltr_Texto);
}

void FiltroInteiro(
    TConsultaGenerica &pConsulta, const QString &pCaption, const QString &pCampo, const QString &pSQL)
{
    pConsulta.AddFiltro(pCaption, pCampo, pSQL, TFiltroTipo::TpFltr_Inteiro);
}

void Colunas(TConsultaGenerica &pConsulta, std::initializer_list<std::tuple<QString, QString, int>> pColunas)
{
    for (const auto &[caption, campo, largura] : pColunas)
        pConsulta.AddColuna(caption, campo, largura);
}

int ExecutarInteiro(TConsultaGenerica &pConsulta, TAbsTransaction *pTransacao)
{
    return TConsultaGenerica::ResultadoInteiro(TExecutorConsulta::Executar(pConsulta, pTransacao));
}

QString Linhas(std::initializer_list<QString> pLinhas)
{
    return QStringList(pLinhas).join(u'\r');
}

QString JuntarFixas(const QString &pWhere, std::initializer_list<QString> pFixas)
{
    QString condicao = pWhere.trimmed().isEmpty() ? QString() : u'(' + pWhere + u')';
    for (const QString &fixa : pFixas)
        TPN_DataBase::Filtro(condicao, fixa, true);
    return condicao;
}

QString ParteEndereco(const QString &pCampo, const QString &pSeparador, bool pZeroVazio)
{
    return u"(case when coalesce(%1, '') in ('', '%3') then '' else '%2' || %1 end)"_s.arg(
        pCampo, pSeparador, pZeroVazio ? u"0"_s : QString());
}

QString Titulo(const QString &pTitulo, const QString &pPadrao)
{
    return pTitulo.trimmed().isEmpty() ? pPadrao : pTitulo;
}

QString SeNaoVazio(const QString &pWhere)
{
    return pWhere.trimmed().isEmpty() ? QString() : pWhere;
}

QString FixaEDepois(const QString &pFixa, const QString &pWhere)
{
    return pWhere.trimmed().isEmpty() ? pFixa : pFixa + u" and "_s + pWhere;
}

void ColunasEFiltrosPadrao(TConsultaGenerica &pConsulta)
{
    pConsulta.AddColuna(u"Código"_s, u"ID"_s, 53);
    pConsulta.AddColuna(u"Descrição"_s, u"DESCRICAO"_s, 260);
    pConsulta.AddFiltro(u"Descrição"_s, u"DESCRICAO"_s, u"DESCRICAO"_s, TFiltroTipo::TpFltr_Texto);
    pConsulta.AddFiltro(u"Código"_s, u"ID"_s, u"ID"_s, TFiltroTipo::TpFltr_Inteiro);
}

void ColunasCadastro(TConsultaGenerica &pConsulta)
{
    pConsulta.AddColuna(u"Código"_s, u"ID"_s, 60);
    pConsulta.AddColuna(u"CNPJ/CPF"_s, u"CNPJ_CPF"_s, 110);
    pConsulta.AddColuna(u"Razão Social"_s, u"RAZAO_SOCIAL"_s, 260);
    pConsulta.AddColuna(u"Fantasia"_s, u"FANTASIA"_s, 260);
}

void FiltrosCpfCnpjComposto(TConsultaGenerica &pConsulta)
{
    pConsulta.AddFiltro(
        u"CPF"_s, u"CNPJ_CPF"_s, kCnpjCpfComposto, TFiltroTipo::TpFltr_ComMascaraComposto, kMascaraCPF);
    pConsulta.AddFiltro(
        u"CNPJ"_s, u"CNPJ_CPF"_s, kCnpjCpfComposto, TFiltroTipo::TpFltr_ComMascaraComposto, kMascaraCNPJ);
}

void FiltrosCadastro(TConsultaGenerica &pConsulta, bool pComposto)
{
    pConsulta.AddFiltro(
        u"Razão Social"_s, u"RAZAO_SOCIAL"_s, u"Cad.RAZAO_SOCIAL"_s, TFiltroTipo::TpFltr_Texto);
    pConsulta.AddFiltro(u"Fantasia"_s, u"FANTASIA"_s, u"Cad.FANTASIA"_s, TFiltroTipo::TpFltr_Texto);
    pConsulta.AddFiltro(u"Código"_s, u"ID"_s, u"Cad.ID"_s, TFiltroTipo::TpFltr_Inteiro);
    if (pComposto)
        FiltrosCpfCnpjComposto(pConsulta);
    else
        FiltrosCpfCnpj(pConsulta);
}

void FiltrosCpfCnpj(TConsultaGenerica &pConsulta)
{
    pConsulta.AddFiltro(
        u"CPF"_s, u"CNPJ_CPF"_s, u"Cad.CNPJ_CPF"_s, TFiltroTipo::TpFltr_ComMascara, kMascaraCPF);
    pConsulta.AddFiltro(
        u"CNPJ"_s, u"CNPJ_CPF"_s, u"Cad.CNPJ_CPF"_s, TFiltroTipo::TpFltr_ComMascara, kMascaraCNPJ);
}

QString CondicaoTipos(const TCadastroTipos &pTipos, bool pComFornecedor)
{
    const std::array<std::pair<TCadastroTipo, QString>, 7> colunas { {
        { CadTp_Empresa, u"Cad.CHK_EMPRESA"_s },
        { CadTp_Cliente, u"Cad.CHK_CLIENTE"_s },
        { CadTp_Representante, u"Cad.CHK_VENDEDOR"_s },
        { CadTp_Fornecedor, u"Cad.CHK_FORNECEDOR"_s },
        { CadTp_Funcionario, u"Cad.CHK_FUNCIONARIO"_s },
        { CadTp_Transportadora, u"Cad.CHK_TRANSPORTADORA"_s },
        { CadTp_Contabilidade, u"Cad.CHK_CONTABILIDADE"_s },
    } };
    QString condicao;
    for (const auto &[tipo, coluna] : colunas)
        if (pTipos.contains(tipo) && (tipo != CadTp_Fornecedor || pComFornecedor))
            TPN_DataBase::FiltraStr(condicao, coluna, u"S"_s, false);
    return condicao.isEmpty() ? condicao : u'(' + condicao + u')';
}

QString ResultadoTexto(const Variant &pResultado)
{
    return pResultado.IsNullOrEmpty() ? QString() : pResultado.AsString();
}

QString ResultadoTextoOuZero(const Variant &pResultado)
{
    return pResultado.IsNull() ? u"0"_s : ResultadoTexto(pResultado);
}

QString CondicaoTiposPedido(const QList<TTipoPedidoTipo> &pTipo, const QString &pWhere)
{
    QStringList ordinais;
    for (const TTipoPedidoTipo tipo : pTipo)
        ordinais << QString::number(int(tipo));
    const QString condicao
        = ordinais.isEmpty() ? QString() : u"TpPed.TIPO in ("_s + ordinais.join(u", "_s) + u')';
    if (pWhere.isEmpty())
        return condicao;
    return condicao.isEmpty() ? pWhere : condicao + u" AND "_s + pWhere;
}

qint64 NumeroInteiro(const QString &pTexto, const QString &pDescricao)
{
    bool ok = false;
    const qint64 numero = pTexto.trimmed().toLongLong(&ok);
    if (!ok)
        throw TExceptionValidacao(pDescricao + u" deve ser um número inteiro!"_s);
    return numero;
}

// ---------------------------------------------------------------------------------------------

QColor CorWindows(int pCor)
{
    return QColor(pCor & 0xFF, (pCor >> 8) & 0xFF, (pCor >> 16) & 0xFF);
}

namespace {

constexpr int kBranco = 16777215;
constexpr int kVermelhoClaro = 9803263; // $9595FF

bool LayoutDashboard()
{
    return CoresSistema().Tipo == TSysTheme::TSysTheme_Dashboard2;
}

// The value of pCampo in the row the grid draws, read from the dialog that owns the grid.
QString ValorDaLinha(QObject *pGrade, const QModelIndex &pIndice, const QString &pCampo)
{
    for (QObject *dono = pGrade; dono; dono = dono->parent()) {
        auto *dialogo = dynamic_cast<IConsultaGenericaDialogo *>(dono);
        if (!dialogo)
            continue;
        TDataSet *dataSet = dialogo->GetConsultaDataSet();
        const TField *campo = dataSet ? dataSet->FindField(pCampo) : nullptr;
        if (!campo || pIndice.row() < 0)
            return QString();
        const Variant valor = dataSet->ValueAt(pIndice.row(), campo->Index());
        return valor.IsNullOrEmpty() ? QString() : valor.AsString();
    }
    return QString();
}

} // namespace

TPN_Interface::TDrawColumnCell PintorPorCampo(const QString &pCampo, TCoresPorValor pCores)
{
    return [pCampo, pCores = std::move(pCores)](
               QObject *Sender, QStyleOptionViewItem &Option, const QModelIndex &Index) {
        const TCoresCelula cores
            = pCores(ValorDaLinha(Sender, Index, pCampo), Option.state.testFlag(QStyle::State_Selected));
        Option.backgroundBrush = cores.Fundo;
        Option.palette.setColor(QPalette::Highlight, cores.Fundo);
        Option.palette.setColor(QPalette::Text, cores.Fonte);
        Option.palette.setColor(QPalette::HighlightedText, cores.Fonte);
        Option.font.setBold(cores.Negrito);
    };
}

TCoresCelula CoresNegativado(const QString &pNegativado, bool pSelecionada)
{
    if (pNegativado == u"S"_s)
        return { QColor(255, 149, 149) };
    return { pSelecionada ? CorWindows(CoresSistema().CorFundo) : CorWindows(kBranco) };
}

TCoresCelula CoresProdutoPrincipal(const QString &pMaster, bool pSelecionada)
{
    if (pMaster == u"Sim"_s)
        return { QColor(255, 149, 9) };
    const TCoresSistema &cores = CoresSistema();
    if (pSelecionada)
        return { CorWindows(LayoutDashboard() ? cores.CorReadOnly : cores.CorFundo) };
    return { CorWindows(LayoutDashboard() ? cores.CorFundo : kBranco) };
}

TCoresCelula CoresMediator(const QString &pMediator, bool pSelecionada)
{
    TCoresCelula cores { CorWindows(kBranco) };
    if (pMediator == u"S"_s)
        cores.Fundo = CorWindows(kVermelhoClaro);
    else if (LayoutDashboard())
        cores.Fundo = CorWindows(CoresSistema().CorFundo);
    cores.Negrito = pSelecionada;
    return cores;
}

// ---------------------------------------------------------------------------------------------

TField::TFieldGetTextEvent Gancho(TTextoColuna pTexto)
{
    return [pTexto = std::move(pTexto)](TField *Sender, QString &Text, bool) {
        Text = pTexto(Sender->FieldName(), Sender->AsVariant(), Text);
    };
}

QString TextoModeloDocFiscal(const Variant &pValor, const QString &pTexto)
{
    static const QStringList codigos
        = u"01,02,04,06,07,08,09,10,11,13,14,15,16,17,18,20,21,22,24,25,99,00,26,27,"
          u"55,1B,2D,2E,8B,28,29,57,59,65,66,62"_s.split(u',');
    if (pValor.IsNullOrEmpty())
        return u"INDEFINIDO"_s;
    const int ordinal = pValor.AsInteger();
    return ordinal >= 0 && ordinal < codigos.size() ? codigos[ordinal] : pTexto;
}

} // namespace TCatalogoPadrao
