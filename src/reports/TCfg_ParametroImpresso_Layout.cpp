// Editing the dynamic report a printing-parameter column names, through customised copies.
// Lives with the designer, above the record, because it opens the designer and a lookup.

#include "config/TCfg_ParametroImpresso.h"
#include "config/TCfg_RelDinCustomizado.h"

#include "access/TPN_Mensagem.h"
#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "lookup/TConsultaGenerica.h"
#include "reports/TRel_VisualizadorDinamico.h"

#include <memory>

using namespace Qt::StringLiterals;

int TCfg_RelDinCustomizado::Consulta(int pItemId)
{
    TConsultaGenerica consulta;
    consulta.vDefinicao.FormCaption = u"Consulta de Relatórios Dinâmicos Customizados"_s;
    consulta.vDefinicao.SQLSelect = u"select ID, DESCRICAO from SYS_RELATORIO_ITEM"_s;
    const QString copias = u"RELATORIO_ORIGINAL = %1"_s.arg(pItemId);
    consulta.vDefinicao.SQLFiltro
        = u"%1 and (select count(*) from sys_relatorio_item where relatorio_original = %2) > 1"_s.arg(copias)
              .arg(pItemId);
    consulta.vDefinicao.SQLOrdem = u"ID"_s;
    consulta.vDefinicao.FieldResult = u"ID"_s;
    consulta.AddColuna(u"Código"_s, u"ID"_s, 50);
    consulta.AddColuna(u"Descrição"_s, u"DESCRICAO"_s, 300);
    const Variant escolhido = consulta.Execute();
    return escolhido.IsNullOrEmpty() ? 0 : escolhido.AsInteger();
}

// A kind outside the known list cannot be stamped back by the designer, so it counts as
// missing.
void TCfg_RelDinCustomizado::Editar(int pItemId)
{
    const Variant chave(pItemId);
    const Variant modelo = FBanco.GetLookup(chave, u"ID"_s, u"SYS_RELATORIO_ITEM"_s, u"MODELO"_s);
    if (modelo.IsNullOrEmpty() || modelo.AsString().trimmed().isEmpty() || modelo.AsInteger() < 0
        || modelo.AsInteger() >= EnumCount<TRelatorioDinamicoModelo>)
        throw TExceptionValidacao(u"Modelo não encontrado!"_s);
    const Variant descricao = FBanco.GetLookup(
        chave, u"ID"_s, u"SYS_RELATORIO_ITEM"_s, u"DESCRICAO"_s, u"MODELO = %1"_s.arg(modelo.AsInteger()));
    if (descricao.IsNullOrEmpty() || descricao.AsString().isEmpty())
        throw TExceptionValidacao(u"Descrição não encontrada!"_s);
    const Variant pasta = FBanco.GetLookup(chave, u"ID"_s, u"SYS_RELATORIO_ITEM"_s, u"FK_SYS_RELATORIO_PASTA"_s);
    if (pasta.IsNullOrEmpty() || pasta.AsString().trimmed().isEmpty())
        throw TExceptionValidacao(u"Pasta não encontrada!"_s);
    TRel_VisualizadorDinamico::GeradorLayout(descricao.AsString(), pasta.AsInteger(),
        static_cast<TRelatorioDinamicoModelo>(modelo.AsInteger()), QString(), QString(), QString(), QString(), 0);
}

// The row must be in edit before anything happens: a copy made and edited for a row that
// cannot take its id would be left with nothing pointing to it.
void TCfg_ParametroImpresso::EditarLayoutDinamico(const QString &pFieldName)
{
    TField &campo = *Campo(pFieldName);
    if (campo.IsNull() || campo.AsString().trimmed().isEmpty())
        throw TExceptionValidacao(u"Informe um Layout Dinâmico!"_s);
    const TDataSetState estado = FDtSet->State();
    if (estado != dsEdit && estado != dsInsert)
        throw TExceptionValidacao(u"Coloque os parâmetros em edição para editar o Layout Dinâmico!"_s);
    int relatorio = campo.AsInteger();
    const auto customizado = std::make_unique<TCfg_RelDinCustomizado>(this, Banco(), relatorio);
    if (customizado->IsOriginal()) {
        if (customizado->Existe()
            && TPN_Mensagem::Confirmacao(
                u"Já existe uma customização para este Layout Dinâmico, deseja editar o mesmo?"_s)) {
            relatorio = customizado->ToInteger();
            if (relatorio == 0)
                relatorio = customizado->Consulta(campo.AsInteger());
            if (relatorio == 0)
                throw EAbort(QString());
        } else {
            relatorio = customizado->Novo();
        }
    }
    customizado->Editar(relatorio);
    campo.SetAsInteger(relatorio);
}
