#include "agenda/TCad_REPHorario.h"

#include "config/TCfg_ParametroCodigos.h"
#include "core/Rtl_DateTime.h"
#include "data/TAbsDtSet.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QStringList kHorarios { u"ENTRADA1"_s, u"SAIDA1"_s, u"ENTRADA2"_s, u"SAIDA2"_s, u"ENTRADA3"_s, u"SAIDA3"_s };

double Horario(const TDataSet &pLinha, const QString &pCampo)
{
    const TField &campo = pLinha.FieldByName(pCampo);
    return campo.IsNull() ? 0.0 : campo.AsFloat();
}

// A pair counts only when both of its times are in use.
double CargaHoraria(const TDataSet &pLinha)
{
    double carga = 0.0;
    for (int i = 0; i < kHorarios.size(); i += 2) {
        const double entrada = Horario(pLinha, kHorarios[i]);
        const double saida = Horario(pLinha, kHorarios[i + 1]);
        if (entrada != 0.0 && saida != 0.0 && saida > entrada)
            carga += saida - entrada;
    }
    return carga;
}

QString HorasMinutos(double pDias)
{
    const int minutos = int(std::lround(pDias * 24 * 60));
    return QString::asprintf("%02d:%02d", minutos / 60, minutos % 60);
}

QString NomeDia(int pDia)
{
    return pDia >= 1 && pDia <= 7 ? TextosDiaSemana()[pDia - 1] : QString();
}

void FormatarHorarios(TBaseSistema &pRegistro)
{
    for (const QString &campo : kHorarios)
        pRegistro.Campo(campo)->SetDisplayFormat(u"hh:nn"_s);
    pRegistro.Campo(u"CARGA_HORARIA"_s)->OnGetText
        = [](TField *Sender, QString &Text, bool) { Text = HorasMinutos(CargaHoraria(*Sender->DataSet())); };
}

const TColunaCodificada &CodigoTipoDia()
{
    static const TColunaCodificada codigo { u"TIPO"_s, TColunaCodificada::Lista, TextosTipoDiaGrade() };
    return codigo;
}

} // namespace

const QStringList &TextosDiaSemana()
{
    static const QStringList textos { u"Domingo"_s, u"Segunda"_s, u"Terça"_s, u"Quarta"_s, u"Quinta"_s,
        u"Sexta"_s, u"Sábado"_s };
    return textos;
}

const QStringList &TextosTipoDiaGrade()
{
    static const QStringList textos { u"Dia Útil"_s, u"Feriado"_s, u"Folga em Dia Útil"_s };
    return textos;
}

void TCad_REPHorario::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.SetPrimaryKeys({ u"ID"_s });
    FDefTabela.TableName = u"REPN_HORARIO"_s;
    FDefTabela.Generator = u"GEN_REPN_HORARIO"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SQL_Select = u"select hr.* from REPN_HORARIO hr where hr.ID = :ID"_s;
}

void TCad_REPHorarioDias::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.SetPrimaryKeys({ u"FK_HORARIO"_s, u"ID"_s });
    FDefTabela.TableName = u"REPN_HORARIO_DIAS"_s;
    FDefTabela.Generator = u"GEN_REPN_HORARIO_DIAS"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SQL_Select = u"select hd.* from REPN_HORARIO_DIAS hd where hd.FK_HORARIO = :FK_HORARIO "
                            "order by hd.DIA_SEMANA"_s;
    FDefTabela.FieldKeyMaster = u"ID"_s;
    FDefTabela.FieldKeyDetail = u"FK_HORARIO"_s;
}

void TCad_REPHorarioDias::CreateDtSet()
{
    TBaseSistema::CreateDtSet();
    FDtSet->FieldDefs().Add(u"CARGA_HORARIA"_s, ftString, 5);
}

void TCad_REPHorarioDias::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FormatarHorarios(*this);
    Campo(u"DIA_SEMANA"_s)->OnGetText
        = [](TField *Sender, QString &Text, bool) { Text = Sender->IsNull() ? QString() : NomeDia(Sender->AsInteger()); };
}

void TCad_REPHorarioGrade::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.SetPrimaryKeys({ u"DIA"_s });
    FDefTabela.TableName = u"REPN_HORARIO_GRADE"_s;
    FDefTabela.Generator = u"GEN_REPN_HORARIO_GRADE"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SQL_Select = u"select hg.* from REPN_HORARIO_GRADE hg where hg.FK_HORARIO = :FK_HORARIO "
                            "order by hg.DIA"_s;
    FDefTabela.FieldKeyMaster = u"ID"_s;
    FDefTabela.FieldKeyDetail = u"FK_HORARIO"_s;
}

void TCad_REPHorarioGrade::CreateDtSet()
{
    TBaseSistema::CreateDtSet();
    FDtSet->FieldDefs().Add(u"CARGA_HORARIA"_s, ftString, 5);
    FDtSet->FieldDefs().Add(u"DIA_SEMANA"_s, ftString, 15);
}

void TCad_REPHorarioGrade::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FormatarHorarios(*this);
    Campo(u"DIA"_s)->SetDisplayFormat(u"dd/mm/yyyy"_s);
    Campo(u"DIA_SEMANA"_s)->OnGetText = [](TField *Sender, QString &Text, bool) {
        const TField &dia = Sender->DataSet()->FieldByName(u"DIA"_s);
        Text = dia.IsNull() ? QString() : NomeDia(Rtl::ToQDate(dia.AsDateTime()).dayOfWeek() % 7 + 1);
    };
    CodigoTipoDia().Ligar(*Campo(CodigoTipoDia().Coluna));
}

// Installing the handler again makes the record set apply it to the loaded rows at once.
void TCad_REPHorarioGrade::Filtrar(int pAno, int pMes)
{
    FAno = pAno;
    FMes = pMes;
    FDtSet->SetOnFilterRecord([this](TDataSet *pDataSet, bool &pAccept) {
        const TField &dia = pDataSet->FieldByName(u"DIA"_s);
        const QDate data = dia.IsNull() ? QDate() : Rtl::ToQDate(dia.AsDateTime());
        pAccept = (FAno == 0 || data.year() == FAno) && (FMes == 0 || data.month() == FMes);
    });
    FDtSet->SetFiltered(true);
}
