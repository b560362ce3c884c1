#include "support/tasks/TCamposTarefa.h"

#include "core/TExceptions.h"
#include "customers/tokens/TTelaToken.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TOtr_Functions.h"
#include "data/TPN_Anexo.h"
#include "data/dataset/TField.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNForm.h"
#include "support/tasks/TCad_TarefaSuporte.h"
#include "ui_vcl/dialogs/TDialogoArquivo.h"

using namespace Qt::StringLiterals;

namespace TCamposTarefa {

void NomeDoResponsavel(TPNButtonEdit *pEdit, TPNLabel *pRotulo)
{
    TTelaToken::NomeDoCodigo(pEdit, pRotulo, u"CADASTRO"_s, u"RAZAO_SOCIAL"_s, u"CHK_FUNCIONARIO = 'S'"_s);
}

void NomeDoDepartamento(TPNButtonEdit *pEdit, TPNLabel *pRotulo)
{
    TTelaToken::NomeDoCodigo(pEdit, pRotulo, u"CADASTRO_DEPARTAMENTO"_s, u"DESCRICAO"_s, QString());
}

void EscolherResponsavel(TPNForm *pTela, TPNButtonEdit *pEdit)
{
    TTelaToken::EscreverEscolha(pTela, pEdit, TPN_Consulta::Funcionario(QString()));
}

void EscolherDepartamento(TPNForm *pTela, TPNButtonEdit *pEdit)
{
    TTelaToken::EscreverEscolha(pTela, pEdit, TPN_Consulta::Departamento());
}

void EscolherArquivo(TPNForm *pTela, TPNButtonEdit *pEdit)
{
    const QString arquivo = TDialogoArquivo::Abrir(QString(), u"Anexos|*.*"_s, pTela);
    if (!arquivo.isEmpty())
        pEdit->setText(arquivo);
}

namespace {

const QString kSemAnexos = u"Essa tarefa não possui anexos!"_s;

bool TemTarefa(TCad_TarefaSuporte &pTarefa)
{
    return !pTarefa.DtSet()->IsEmpty();
}

} // namespace

bool TemAnexo(TCad_TarefaSuporte &pTarefa)
{
    return TemTarefa(pTarefa) && !pTarefa.Campo(u"ANEXO"_s)->IsNull();
}

void AbrirAnexo(TCad_TarefaSuporte &pTarefa)
{
    if (!TemAnexo(pTarefa))
        throw TExceptionValidacao(kSemAnexos);
    TPN_Anexo::AbrirAnexo(
        pTarefa.Campo(u"ANEXO"_s)->AsBytes(), pTarefa.Campo(u"ANEXO_DESCRICAO"_s)->AsString());
}

void SalvarAnexo(TCad_TarefaSuporte &pTarefa)
{
    if (!TemTarefa(pTarefa))
        throw TExceptionValidacao(kSemAnexos);
    TOtr_Functions::SalvarAnexo(*pTarefa.DtSet(), u"ANEXO"_s, pTarefa.Campo(u"ANEXO_TIPO"_s)->AsString(),
        pTarefa.Campo(u"ANEXO_DESCRICAO"_s)->AsString());
}

int DepartamentoDoFuncionario(int pResponsavel)
{
    const Variant departamento = TBaseDadosPadrao::BD()->GetLookup(Variant(pResponsavel), u"FK_CADASTRO"_s,
        u"CADASTRO_FUNCIONARIO"_s, u"FK_DEPARTAMENTO"_s, QString(), nullptr, false);
    return departamento.IsNullOrEmpty() ? 0 : departamento.AsInteger();
}

} // namespace TCamposTarefa
