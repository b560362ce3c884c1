#include "lookup/TFiltro.h"

#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/TDadosGerais.h"
#include "core/TPN_Validacao.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString kInicio = u"{["_s;
const QString kFim = u"]}"_s;
const QString kTodos = u"Todos:-1"_s;

TValoresIniciais ValoresDaSessao()
{
    TDadosGerais &dados = TDadosGerais::getInstance();
    TSysCfgGeralDefault &padrao = GSysCfg().Geral.CfgDefault();
    TValoresIniciais valores;
    valores.EmpresaId = padrao.EmpresaId;
    valores.UsuarioId = dados.UsuarioAtual().ID;
    if (!dados.UsuarioAtual().Funcionario.IsNullOrEmpty())
        valores.FuncionarioId = dados.UsuarioAtual().Funcionario.AsInteger();
    valores.ClienteId = padrao.ClienteId;
    return valores;
}

QString Texto(const TField &pCampo)
{
    return pCampo.IsNull() ? QString() : pCampo.AsString();
}

const char *const kSqlFiltros
    = "select F.ID, F.DESCRICAO, F.TIPO_DADO, F.TIPO_LOOKUP, F.OBRIGATORIO, "
      "F.FILTRO_MANUAL, F.FILTRO_MANUAL_PARAMETRO, F.FILTRO_MANUAL_PARAMETRO_2, "
      "F.FILTRO_MANUAL_ATIVA, F.VALOR_INICIAL, F.VALOR_INICIAL_2, F.POSICAO, "
      "coalesce(nullif(trim(CA.D_ENUMERADO_VALOR), ''), F.TIPO_ENUMERADO) as OPCOES "
      "from SYS_RELATORIO_FILTROS F "
      "left join SYS_CAMPOS_ADICIONAIS CA on CA.UUID = F.UUID_CAMPO_ADICIONAL "
      "where F.FK_SYS_RELATORIO = :RELATORIO order by F.POSICAO";

TFiltro *FiltroDaLinha(const TAbsQuery &pLinha, QObject *pDono)
{
    auto *filtro = new TFiltro(pDono);
    const auto campo
        = [&](const char *pNome) -> const TField & { return pLinha.FieldByName(QLatin1String(pNome)); };
    const auto inteiro
        = [&](const char *pNome) { return campo(pNome).IsNull() ? 0 : campo(pNome).AsInteger(); };
    filtro->ID = inteiro("ID");
    filtro->Descricao = Texto(campo("DESCRICAO"));
    filtro->TipoDado
        = TRelDinamicoTipoDado(qBound(0, inteiro("TIPO_DADO"), EnumCount<TRelDinamicoTipoDado> - 1));
    filtro->TipoLookup
        = TRelDinamicoTipoLkp(qBound(0, inteiro("TIPO_LOOKUP"), EnumCount<TRelDinamicoTipoLkp> - 1));
    filtro->Obrigatorio = Texto(campo("OBRIGATORIO")) == u"S"_s;
    filtro->TipoEnumerado = OpcoesComTodos(Texto(campo("OPCOES")), filtro->TipoDado);
    filtro->FiltroManual = Texto(campo("FILTRO_MANUAL")) == u"S"_s;
    filtro->ParametroNome = Texto(campo("FILTRO_MANUAL_PARAMETRO"));
    filtro->ParametroNome2 = Texto(campo("FILTRO_MANUAL_PARAMETRO_2"));
    filtro->ParametroAtivacao = Texto(campo("FILTRO_MANUAL_ATIVA"));
    filtro->ValorInicial = Texto(campo("VALOR_INICIAL"));
    filtro->ValorInicial2 = Texto(campo("VALOR_INICIAL_2"));
    filtro->Posicao = inteiro("POSICAO");
    return filtro;
}

} // namespace

QList<TOpcaoEnumerada> OpcoesEnumeradas(const QString &pTexto)
{
    QString corpo = pTexto.trimmed();
    if (!corpo.startsWith(kInicio) || !corpo.endsWith(kFim))
        return {};
    corpo = corpo.mid(kInicio.size(), corpo.size() - kInicio.size() - kFim.size());
    QList<TOpcaoEnumerada> opcoes;
    for (const QString &par : corpo.split(u',', Qt::SkipEmptyParts)) {
        const qsizetype separador = par.indexOf(u':');
        opcoes.append(separador < 0 ? TOpcaoEnumerada { par, QString() }
                                    : TOpcaoEnumerada { par.left(separador), par.mid(separador + 1) });
    }
    return opcoes;
}

QString OpcoesComTodos(const QString &pTexto, TRelDinamicoTipoDado pTipoDado)
{
    if (pTipoDado == TRelDinamicoTipoDado::RelDinTpDt_DataPeriodoComposto
        || pTipoDado == TRelDinamicoTipoDado::RelDinTpDt_EnumeradoSemTodos)
        return pTexto;
    if (!pTexto.startsWith(kInicio) || pTexto.toUpper().contains(kTodos.toUpper()))
        return pTexto;
    return kInicio + kTodos + u',' + pTexto.mid(kInicio.size());
}

QString TFiltro::ValorInicialConvertido() const
{
    return TPN_Validacao::ConverteValorInicial(ValorInicial, ValoresDaSessao());
}

QString TFiltro::ValorInicial2Convertido() const
{
    if (TipoDado != TRelDinamicoTipoDado::RelDinTpDt_DataPeriodo
        && TipoDado != TRelDinamicoTipoDado::RelDinTpDt_DataPeriodoComposto)
        return ValorInicial2;
    return TPN_Validacao::ConverteValorInicial(ValorInicial2, ValoresDaSessao());
}

QList<TFiltro *> TFiltro::Carregar(int pRelatorio, QObject *pDono)
{
    std::unique_ptr<TAbsTransaction> transacao(TBaseDadosPadrao::BD()->GetNewAbsTransactionReadOnly());
    std::unique_ptr<TAbsQuery> consulta(transacao->GetNewAbsQuery());
    return EmTransacao(*transacao, [&] {
        consulta->SQL().SetText(QString::fromLatin1(kSqlFiltros));
        consulta->ParamByName(u"RELATORIO"_s).SetAsInteger(pRelatorio);
        consulta->Open();
        QList<TFiltro *> filtros;
        for (consulta->First(); !consulta->Eof(); consulta->Next())
            filtros.append(FiltroDaLinha(*consulta, pDono));
        consulta->Close();
        return filtros;
    });
}
