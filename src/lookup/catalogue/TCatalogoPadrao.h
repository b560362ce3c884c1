#pragma once
// What the members of the lookup catalogues share: the standard columns and filters of the
// party and one-table lookups, the kind conditions, the titles, the result conversions, the
// row painters (colours by the value of one column of the row) and the column display texts.

#include "config/TSysCfgTipos.h"
#include "core/Rtl_Variant.h"
#include "core/TCadastroTipo.h"
#include "data/dataset/TField.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <tuple>

class TAbsTransaction;
class TConsultaGenerica;

namespace TCatalogoPadrao {

// The main catalogues and their older copies that the report filters open share one builder
// per lookup; where a copy's lookup differs the builder takes the edition.
enum class TEdicao { Principal, Relatorio };

inline const QString kMascaraCPF = QStringLiteral("999.999.999-99;1; ");
inline const QString kMascaraCNPJ = QStringLiteral("!AA.AAA.AAA/AAAA-AA;1; ");
inline const QString kMascaraFone = QStringLiteral("!(99) 9999-9999;1; ");
// The SQL text of the composite CPF and CNPJ filters; the dialog puts the typed value there.
inline const QString kCnpjCpfComposto = QStringLiteral("cad.CNPJ_CPF = '@cnpj_cpf'");

// The definition record: title, select, condition, order and result field.
void Definir(TConsultaGenerica &pConsulta, const QString &pTitulo, const QString &pSelect,
    const QString &pFiltro, const QString &pOrdem, const QString &pResultado = QStringLiteral("ID"));
void FiltroTexto(
    TConsultaGenerica &pConsulta, const QString &pCaption, const QString &pCampo, const QString &pSQL);
void FiltroInteiro(
    TConsultaGenerica &pConsulta, const QString &pCaption, const QString &pCampo, const QString &pSQL);
// Columns of caption, field and width, in grid order.
void Colunas(TConsultaGenerica &pConsulta, std::initializer_list<std::tuple<QString, QString, int>> pColunas);
// Runs the lookup and gives the chosen key, 0 for none or a null key.
int ExecutarInteiro(TConsultaGenerica &pConsulta, TAbsTransaction *pTransacao = nullptr);

// The lines of an SQL text, each ended by a carriage return but the last.
QString Linhas(std::initializer_list<QString> pLinhas);
// pWhere (in parentheses when not blank) with each fixed condition joined after it with and
// by the filter builder, so that neither a missing blank nor an "or" in pWhere changes them.
QString JuntarFixas(const QString &pWhere, std::initializer_list<QString> pFixas);

// SQL for one part of an address text: pSeparador followed by pCampo, or nothing when the
// column is null or empty (or "0" with pZeroVazio).
QString ParteEndereco(const QString &pCampo, const QString &pSeparador, bool pZeroVazio = false);

// pTitulo, or pPadrao when pTitulo is blank after trimming.
QString Titulo(const QString &pTitulo, const QString &pPadrao);
// pWhere when it is not blank after trimming, else no condition.
QString SeNaoVazio(const QString &pWhere);
// pFixa, followed by " and " and pWhere when pWhere is not blank after trimming.
QString FixaEDepois(const QString &pFixa, const QString &pWhere);

// Columns "Código" ID 53 and "Descrição" DESCRICAO 260, filtered by description and code.
void ColunasEFiltrosPadrao(TConsultaGenerica &pConsulta);
// "Código", "CNPJ/CPF", "Razão Social", "Fantasia".
void ColunasCadastro(TConsultaGenerica &pConsulta);
// Name, trade name and code over Cad, then the CPF and CNPJ filters: compared with
// Cad.CNPJ_CPF, or in composite form with the typed value placed in the SQL text.
void FiltrosCadastro(TConsultaGenerica &pConsulta, bool pComposto);
// The composite CPF and CNPJ filters alone.
void FiltrosCpfCnpjComposto(TConsultaGenerica &pConsulta);
// The plain CPF and CNPJ filters alone: masked, compared with Cad.CNPJ_CPF.
void FiltrosCpfCnpj(TConsultaGenerica &pConsulta);

// The party kinds of pTipos as flag conditions joined with or, in parentheses; empty for an
// empty set. CadTp_Fornecedor counts only with pComFornecedor.
QString CondicaoTipos(const TCadastroTipos &pTipos, bool pComFornecedor);

// Null and unassigned give the empty text.
QString ResultadoTexto(const Variant &pResultado);
// Null gives "0", unassigned (no choice) the empty text.
QString ResultadoTextoOuZero(const Variant &pResultado);

// "TpPed.TIPO in (" the kinds' ordinals ")", then " AND " and pWhere when pWhere is not empty
// (pWhere alone without kinds); no condition for neither.
QString CondicaoTiposPedido(const QList<TTipoPedidoTipo> &pTipo, const QString &pWhere);

// A key handed over as text must be a whole number; otherwise TExceptionValidacao.
qint64 NumeroInteiro(const QString &pTexto, const QString &pDescricao);

// ---------------------------------------------------------------------------------------------
// Row painters. Each reads one column of the row being drawn and gives the cell's colours.

struct TCoresCelula {
    QColor Fundo;
    QColor Fonte = Qt::black;
    bool Negrito = false;
    bool operator==(const TCoresCelula &) const = default;
};

// A colour in the Windows encoding (blue in the high byte, red in the low one).
QColor CorWindows(int pCor);

using TCoresPorValor = std::function<TCoresCelula(const QString &pValor, bool pSelecionada)>;
// The cell-drawing hook that gives every cell of a row the colours pCores answers for the
// row's pCampo (a null reads as the empty text).
TPN_Interface::TDrawColumnCell PintorPorCampo(const QString &pCampo, TCoresPorValor pCores);

// NEGATIVADO 'S': light red; otherwise white, or the theme background when selected.
TCoresCelula CoresNegativado(const QString &pNegativado, bool pSelecionada);
// MASTER 'Sim': orange; otherwise white (theme background in the dashboard layout), and a
// selected cell the read-only colour in the dashboard layout, the background otherwise.
TCoresCelula CoresProdutoPrincipal(const QString &pMaster, bool pSelecionada);
// MEDIATOR 'S': light red; otherwise white (theme background in the dashboard layout); bold
// when selected.
TCoresCelula CoresMediator(const QString &pMediator, bool pSelecionada);

// ---------------------------------------------------------------------------------------------
// Column display texts. A text function receives the field's name, value and stored text and
// returns the text the grid shows.

using TTextoColuna
    = std::function<QString(const QString &pCampo, const Variant &pValor, const QString &pTexto)>;
// The display hook over a text function.
TField::TFieldGetTextEvent Gancho(TTextoColuna pTexto);

// LKP_MODELO: the two-character code of the fiscal document model, "INDEFINIDO" for Null;
// an ordinal outside the table keeps its own text.
QString TextoModeloDocFiscal(const Variant &pValor, const QString &pTexto);

} // namespace TCatalogoPadrao
